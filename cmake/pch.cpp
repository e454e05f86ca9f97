// The precompiled headers' own targets need a file to compile; everything
// they make is in the headers (cmake/PrecompiledHeaders.cmake).
