// Under the leak sanitizer no library is unloaded. The leak check finds what a library keeps for
// the process through the library's own globals; once it is unloaded, those allocations have no
// root left and their frames no name. The GL driver goes that way whenever its display closes:
// with the web engine's GPU thread mid-run, with the application at exit. Mesa's driver keeps the
// processor's cache layout it reads on AMD processors, so each run under X there reported a leak
// of an unnamed module. Built into every test program, not into a library the linker may leave out.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int dlclose(void *) {
	return 0;
}
#endif
