// Sanitizer settings of the sanitizer build, built into its programs so that
// they hold however the programs are started (ctest, by hand, a debugger).

extern "C" {

const char *__asan_default_options()
{
    return "halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1";
}

// Aborting lets a program say what it was doing when the report came.
const char *__ubsan_default_options() { return "halt_on_error=1:abort_on_error=1:print_stacktrace=1"; }

}
