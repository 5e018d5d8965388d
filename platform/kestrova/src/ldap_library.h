// OpenLDAP's client library, opened on the first directory search instead of with the program: it
// and the TLS and SASL libraries under it cost a start that searches no directory nothing.
#pragma once

#include <ldap.h>
#include <string>

namespace kestrova {
namespace ldap_library {

// The library's functions the client calls.
struct Functions {
	decltype(&::ldap_initialize) initialize = nullptr;
	decltype(&::ldap_set_option) setOption = nullptr;
	decltype(&::ldap_start_tls_s) startTls = nullptr;
	decltype(&::ldap_sasl_bind_s) saslBind = nullptr;
	decltype(&::ldap_search_ext_s) search = nullptr;
	decltype(&::ldap_first_entry) firstEntry = nullptr;
	decltype(&::ldap_next_entry) nextEntry = nullptr;
	decltype(&::ldap_get_values_len) getValues = nullptr;
	decltype(&::ldap_value_free_len) freeValues = nullptr;
	decltype(&::ldap_msgfree) freeMessage = nullptr;
	decltype(&::ldap_unbind_ext_s) unbind = nullptr;
	decltype(&::ldap_err2string) errorText = nullptr;
};

// The library's file name as the loader looks it up.
const char *fileName();
// Opened on the first call, kept for the process; any thread. Null when it cannot be opened, with
// the reason in *error.
const Functions *functions(std::string *error);

} // namespace ldap_library
} // namespace kestrova
