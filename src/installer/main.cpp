// VAPRINST: the installer grows here.
int main() { return 0; }
