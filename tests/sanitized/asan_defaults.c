/* Linked into the programs that open a window or draw text when the whole
 * build is sanitized. SDL2, D-Bus, Mesa and fontconfig keep allocations to
 * the end of the process that the leak checker reports and nothing of ours
 * can free, so the leak check is off. The start-up test preloads a library
 * into the game, which puts it ahead of the sanitizers' runtime; that order
 * is fine, so it is not checked. Every other check stays on, and
 * ASAN_OPTIONS still overrides these defaults. */
__attribute__((visibility("default"))) const char* __asan_default_options(void)
{
    return "detect_leaks=0:verify_asan_link_order=0";
}
