// A unit with nothing in it: the one source of a test program whose tests
// come from the object libraries it links (cmake/Brovena.cmake).
