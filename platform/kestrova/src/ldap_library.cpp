/*
 * Loads the LDAP library once with dlopen and fills a table of function pointers from it.
 * functions starts the loading through open, which looks up each name with resolve, and the
 * outcome stays in one static object that later callers share.
 */
#include "ldap_library.h"

#include <dlfcn.h>

namespace kestrova {
namespace ldap_library {
namespace {

struct Loaded {
	Functions functions;
	std::string error;
	bool complete = false;
};

// Keeps the first missing name only, since error is written while it is still empty.
template <typename Function> bool resolve(void *library, const char *name, Function &function, std::string &error) {
	function = reinterpret_cast<Function>(dlsym(library, name));
	if (!function && error.empty()) error = std::string("no ") + name + " in " + fileName();
	return function;
}

Loaded open() {
	Loaded loaded;
	// Kept open for the process: its handles may outlive any one search's caller.
	void *library = dlopen(fileName(), RTLD_NOW | RTLD_LOCAL);
	if (!library) {
		const char *reason = dlerror();
		loaded.error = reason ? reason : std::string(fileName()) + " cannot be opened";
		return loaded;
	}
	Functions &f = loaded.functions;
	std::string &e = loaded.error;
	// The chain stops at the first symbol not found and leaves the later pointers null. The table
	// may therefore be handed out only when complete is true.
	loaded.complete = resolve(library, "ldap_initialize", f.initialize, e) &&
	                  resolve(library, "ldap_set_option", f.setOption, e) &&
	                  resolve(library, "ldap_start_tls_s", f.startTls, e) &&
	                  resolve(library, "ldap_sasl_bind_s", f.saslBind, e) &&
	                  resolve(library, "ldap_search_ext_s", f.search, e) &&
	                  resolve(library, "ldap_first_entry", f.firstEntry, e) &&
	                  resolve(library, "ldap_next_entry", f.nextEntry, e) &&
	                  resolve(library, "ldap_get_values_len", f.getValues, e) &&
	                  resolve(library, "ldap_value_free_len", f.freeValues, e) &&
	                  resolve(library, "ldap_msgfree", f.freeMessage, e) &&
	                  resolve(library, "ldap_unbind_ext_s", f.unbind, e) &&
	                  resolve(library, "ldap_err2string", f.errorText, e);
	return loaded;
}

} // namespace

const char *fileName() {
	return KESTROVA_LDAP_SONAME;
}

const Functions *functions(std::string *error) {
	// The language lets one thread run this initialisation while others wait. A failure is kept as
	// well: later calls report the same error and do not try again.
	static const Loaded loaded = open();
	if (!loaded.complete && error) *error = loaded.error;
	return loaded.complete ? &loaded.functions : nullptr;
}

} // namespace ldap_library
} // namespace kestrova
