// Linked into the sanitized programs only. The GL driver keeps a few allocations in its globals; once
// it is unloaded, the leak checker takes them for lost.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}
