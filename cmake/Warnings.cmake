# One set of warnings for every target: the program, its tools, the tests and
# the fuzz targets.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
