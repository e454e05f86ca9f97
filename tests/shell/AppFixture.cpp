// The window tests' fixture is built once, with its meta-object code, into a
// library every one of them links (tests/CMakeLists.txt), instead of being
// run through moc and compiled again in each.
#include "AppFixture.h"
