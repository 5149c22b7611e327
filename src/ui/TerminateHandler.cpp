// What ends the launcher if a C++ error is ever left uncaught (every window procedure and callback
// catches, so none should be): an immediate end, as with the toolchain's own handler. Defined here
// so that the toolchain's verbose handler is not linked in: it prints the error's demangled type
// to a console that a windowed program does not have, and its demangler alone is over 40 KB of
// each exe.
#include <cstdlib>
#include <exception>

namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
