// Hands out 1, 2, 3 and so on from a file-local counter.
static int No = 0;

int NextNumber() { return ++No; }
