// The shared library of the program's code that the test programs load is
// made of the program's own libraries, linked whole (tests/CMakeLists.txt);
// it needs one source file of its own to exist.
