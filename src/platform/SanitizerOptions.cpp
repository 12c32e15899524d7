/// Read by the address sanitizer, in the builds that have it. Its guess at where a graphics driver keeps
/// its thread-local data is sometimes wrong, and its leak check then crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
