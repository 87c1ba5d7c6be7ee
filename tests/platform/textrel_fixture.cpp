// A shared object that the loader must patch where it is read-only: built
// without position-independent code, the address in the constant block below
// is filled in at load time, in a segment mapped only for reading (a text
// relocation). Its pages then differ from the file's.
#include "textrel_fixture.h"

extern "C" {

int textRelocationTarget = 7;

extern const TextRelocatedBlock textRelocatedBlock;
const TextRelocatedBlock textRelocatedBlock = {{1}, &textRelocationTarget, {1}};

} // extern "C"
