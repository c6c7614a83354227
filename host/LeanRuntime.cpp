// The shipped DLL's stand-ins for two parts of the C++ runtime. The plug-in
// is built without exceptions and catches none, so a throw from the library
// (std::bad_alloc when memory runs out, std::length_error for an impossible
// string size) could only end in std::terminate and abort. These
// definitions take the place of the runtime's own: its throwing helpers
// (all of them live in one object file) pull in every exception class with
// its strings, about 50 KB, and its verbose terminate handler pulls in the
// C++ name demangler, 46 KB. Each ends the process as the runtime would, by
// abort. Linked into gen_MvlList.dll only (cmake/Plugin.cmake): the tests
// keep the runtime's exceptions.
#include <cstdlib>
#include <new>

namespace std {
void __throw_bad_exception() {
    std::abort();
}
void __throw_bad_alloc() {
    std::abort();
}
void __throw_bad_array_new_length() {
    std::abort();
}
void __throw_bad_cast() {
    std::abort();
}
void __throw_bad_typeid() {
    std::abort();
}
void __throw_logic_error(const char*) {
    std::abort();
}
void __throw_domain_error(const char*) {
    std::abort();
}
void __throw_invalid_argument(const char*) {
    std::abort();
}
void __throw_length_error(const char*) {
    std::abort();
}
void __throw_out_of_range(const char*) {
    std::abort();
}
void __throw_out_of_range_fmt(const char*, ...) {
    std::abort();
}
void __throw_runtime_error(const char*) {
    std::abort();
}
void __throw_range_error(const char*) {
    std::abort();
}
void __throw_overflow_error(const char*) {
    std::abort();
}
void __throw_underflow_error(const char*) {
    std::abort();
}
} // namespace std

namespace __gnu_cxx {
void __verbose_terminate_handler() {
    std::abort();
}
} // namespace __gnu_cxx
