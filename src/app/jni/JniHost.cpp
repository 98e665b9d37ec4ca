/*
 * Calls a static method of a host class, or an `int` method on an object that a static method
 * supplies. `JniHost::call` picks the class path from the settings, makes a `HostClass` of it and
 * lets that look up the method, convert the arguments and call. Lookup failures are cleared and
 * give `nullopt`; an exception from the method itself is cleared, logged and gives an empty
 * answer, or 0 for the instance call. The local references end with the one frame in `call`.
 */
#include "app/jni/JniHost.h"

#include "app/jni/Java.h"
#include "core/Settings.h"
#include "engine/platform/Log.h"

namespace fennimore {
namespace {

const std::string& classPath(HostRole role) {
    const auto& classes = settings().host;
    switch (role) {
        case HostRole::Activity: break;
        case HostRole::Ads: return classes.ads;
        case HostRole::Bridge: return classes.bridge;
        case HostRole::Media: return classes.media;
        case HostRole::View: return classes.view;
        case HostRole::SecondAdNetwork: return classes.secondAds;
        case HostRole::Analytics: return classes.analytics;
    }
    return classes.activity;
}

jvalue argumentValue(JNIEnv* env, const HostArgument& argument) {
    if (const auto* flag = std::get_if<bool>(&argument)) return {.z = *flag};
    if (const auto* number = std::get_if<int>(&argument)) return {.i = *number};
    return {.l = toJava(env, std::get<std::string>(argument))};
}

/// One of the host's classes, for the length of one call.
class HostClass {
public:
    // `found` uses `env_`, so `env_` must stay declared before `type_`: members are initialised in
    // the order of declaration.
    HostClass(JNIEnv* env, const std::string& path)
        : env_(env), path_(path), type_(found(env->FindClass(path.c_str()))) {}

    std::optional<HostAnswer> callStatic(const HostCall& call) {
        const jmethodID method = find(&JNIEnv::GetStaticMethodID, call.method, call.signature);
        if (!method) return std::nullopt;
        const auto arguments = argumentsOf(call);
        // JNI does not check these against the signature; their number, order and kinds must match
        // it.
        const jvalue* values = arguments.data();
        HostAnswer answer;
        // The last character of a JNI signature tells the return type: `(I)Z` answers a bool. An
        // object type ends in `;` and falls to the default, where the result is dropped and the
        // answer stays empty.
        switch (call.signature.back()) {
            case 'V': env_->CallStaticVoidMethodA(type_, method, values); break;
            case 'Z': answer = env_->CallStaticBooleanMethodA(type_, method, values) != JNI_FALSE; break;
            case 'I': answer = env_->CallStaticIntMethodA(type_, method, values); break;
            case 'F': answer = env_->CallStaticFloatMethodA(type_, method, values); break;
            default: env_->CallStaticObjectMethodA(type_, method, values);
        }
        return threw(call.method) ? HostAnswer{} : answer;
    }

    std::optional<HostAnswer> callOnInstance(const HostCall& call) {
        assert(call.signature == "()I" && "the only kind the game has");
        const jmethodID getter = find(&JNIEnv::GetStaticMethodID, call.instanceFrom, "()L{};");
        const jmethodID method = find(&JNIEnv::GetMethodID, call.method, call.signature);
        if (!getter || !method) return std::nullopt;
        const jobject instance = env_->CallStaticObjectMethod(type_, getter);
        // A getter that returns null counts like one that threw: the class and both methods exist,
        // so the answer is 0 and not `nullopt`.
        if (threw(call.instanceFrom) || !instance) return 0;
        const int answer = env_->CallIntMethod(instance, method);
        return threw(call.method) ? 0 : answer;
    }

private:
    using Lookup = jmethodID (JNIEnv::*)(jclass, const char*, const char*);

    /// A failed lookup gives null and leaves an exception, which is of no interest.
    template <class T>
    T found(T result) {
        if (!result) env_->ExceptionClear();
        return result;
    }

    jmethodID find(Lookup lookup, std::string_view method, std::string_view signature) {
        if (!type_) return nullptr;
        // Puts the class path into the signature: with `a/B`, `()L{};` becomes `()La/B;`. One
        // without braces stays as it is.
        const std::string filled = fmt::format(fmt::runtime(signature), path_);
        return found((env_->*lookup)(type_, std::string(method).c_str(), filled.c_str()));
    }

    std::vector<jvalue> argumentsOf(const HostCall& call) {
        std::vector<jvalue> values;
        values.reserve(call.arguments.size());
        for (const auto& argument : call.arguments) values.push_back(argumentValue(env_, argument));
        return values;
    }

    bool threw(std::string_view method) {
        const auto exception = takeException(env_);
        if (exception) logWarning("the host's {}.{} threw {}", path_, method, *exception);
        return exception.has_value();
    }

    JNIEnv* env_;
    // Not copied: the string must outlive this object, as those in `settings()` do.
    const std::string& path_;
    jclass type_;
};

}  // namespace

std::optional<HostAnswer> JniHost::call(const HostCall& call) {
    const LocalFrame frame(env_);
    HostClass type(env_, classPath(call.role));
    return call.instanceFrom.empty() ? type.callStatic(call) : type.callOnInstance(call);
}

}  // namespace fennimore
