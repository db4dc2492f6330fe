// Sanitizer settings of the sanitizer build, built into its programs so that
// they hold however the programs are started (ctest, by hand, a debugger).

extern "C" {

// Qt and the libraries under it keep caches for the whole run (fonts, the
// platform plugin) that they never free: leak reports would only be theirs.
const char *__asan_default_options()
{
    return "detect_leaks=0:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1";
}

const char *__ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

}
