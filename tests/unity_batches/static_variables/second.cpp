// Returns a pointer to a string literal, which callers must not free.
static const char* No = "N";

const char* NoText() { return No; }
