// The program the link check builds each library into: the library comes in whole, so every
// symbol it uses must be found in the libraries it is allowed to link.
int main() { return 0; }
