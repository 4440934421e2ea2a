#pragma once
// The interactive prompt of `mesurio`, run with no arguments on a terminal: conversions typed as
// one line ("5 ft to m") and calculator expressions, answered line after line, with line editing,
// history kept between runs and Tab completion of unit names (through libedit). Ctrl+D ends it.

class TMesurioCli;

// Runs the prompt until the end of input; returns the exit status (0).
int RunMesurioPrompt(TMesurioCli& Cli);
