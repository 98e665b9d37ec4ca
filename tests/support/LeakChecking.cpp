// Linked into every sanitized program, the tests and the tools alike, to keep the leak checker's report at
// exit true.

// The GL driver keeps a few allocations in its globals; once it is unloaded, the leak checker takes them for
// lost.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}

// Left on, the leak checker follows each block of a loaded library's thread storage, and takes a block that
// the heap placed 16 bytes into a page for one of an old C library, with its size in a header before it. It
// then reads garbage at exit, and its tracer crashes (in about one run in ten of a GL test on a busy
// machine). Our own thread storage is all static; the driver's blocks stay reachable from its own tables.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "intercept_tls_get_addr=0";
}
