#include "shell/Main.h"

int main(int argc, char** argv) { return TAppStartup::Run(argc, argv); }
