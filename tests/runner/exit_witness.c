/* Preloaded into the scenario runner by the exit tests: speaks up when the
   process ends through a normal exit (library destructors run, and so does
   the leak checker), and stays silent after _exit(). */
#include <stdio.h>

__attribute__((destructor)) static void witness(void)
{
    fputs("exit witness: the runner ended normally\n", stderr);
}
