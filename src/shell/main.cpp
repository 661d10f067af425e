// VAPRIX: the program shell grows here.
int main() { return 0; }
