/*
 * Performs one directory search from connection to parsed entries, calling OpenLDAP through the
 * function table that ldap_library loads. The steps in search run in a fixed order: options, TLS
 * context, StartTLS, bind, then the query with its escaped filter. Each failing step goes through
 * fail, which fills the error text, and leaves an empty list. The entries that come back are
 * reduced to a name and a SIP address by firstValue and sipAddressOf.
 */
#include "ldap_client.h"

#include "ldap_library.h"
#include "without_password.h"

#include <memory>
#include <sstream>

namespace kestrova {
namespace ldap_client {
namespace {

// Splits at commas and trims spaces only, dropping blank names: "cn, sn ,,mail" gives "cn", "sn"
// and "mail".
std::vector<std::string> splitAttributes(const std::string &list) {
	std::vector<std::string> names;
	std::stringstream stream(list);
	std::string name;
	while (std::getline(stream, name, ',')) {
		const auto first = name.find_first_not_of(' ');
		const auto last = name.find_last_not_of(' ');
		if (first != std::string::npos) names.push_back(name.substr(first, last - first + 1));
	}
	return names;
}

// The first value of the first of those attributes that the entry has.
std::string firstValue(const ldap_library::Functions &ldap, LDAP *ld, LDAPMessage *entry,
                       const std::vector<std::string> &attributes) {
	for (const auto &attribute : attributes) {
		struct berval **values = ldap.getValues(ld, entry, attribute.c_str());
		if (!values) continue;
		std::string value;
		// Copied by its length, since a berval is counted data and may hold NUL bytes.
		if (values[0]) value.assign(values[0]->bv_val, values[0]->bv_len);
		ldap.freeValues(values);
		// An attribute whose first value is empty counts as absent, and the next one in the list
		// is tried.
		if (!value.empty()) return value;
	}
	return {};
}

// Unbinds on each way out of search. It is declared there before the result, so the messages are
// freed first and the connection is closed last.
struct Handle {
	const ldap_library::Functions &ldap;
	LDAP *ld = nullptr;
	~Handle() {
		if (ld) ldap.unbind(ld, nullptr, nullptr);
	}
};

// Its result is dropped in search, where the comma operator lets one return statement set the
// error and yield an empty list.
bool fail(const ldap_library::Functions &ldap, std::string *error, const std::string &what, int code) {
	if (error) *error = what + ": " + ldap.errorText(code);
	return false;
}

} // namespace

// Each special byte becomes a backslash and two hex digits, so "a*b" turns into "a\2ab" and the
// star is matched as text instead of acting as a wildcard.
std::string escapeFilterValue(const std::string &value) {
	static const char *hex = "0123456789abcdef";
	std::string escaped;
	for (const char c : value) {
		if (c == '*' || c == '(' || c == ')' || c == '\\' || c == '\0') {
			const auto byte = static_cast<unsigned char>(c);
			escaped += '\\';
			escaped += hex[byte >> 4];
			escaped += hex[byte & 0xf];
		} else {
			escaped += c;
		}
	}
	return escaped;
}

std::string fillFilter(const std::string &filterTemplate, const std::string &value) {
	// Escaped once and inserted whole. The loop scans only the template, so a "%s" typed in the
	// value is not expanded again.
	const std::string escaped = escapeFilterValue(value);
	std::string filter;
	for (size_t i = 0; i < filterTemplate.size(); ++i) {
		if (filterTemplate.compare(i, 2, "%s") == 0) {
			filter += escaped;
			++i;
		} else {
			filter += filterTemplate[i];
		}
	}
	return filter;
}

std::string sipAddressOf(const std::string &value, const std::string &sipDomain) {
	if (value.empty()) return {};
	// Without the password an entry may hold: the contact made of it is shown and stored.
	if (value.rfind("sip:", 0) == 0 || value.rfind("sips:", 0) == 0) return detail::addressWithoutPassword(value);
	if (value.find('@') != std::string::npos) return detail::addressWithoutPassword("sip:" + value);
	if (sipDomain.empty()) return {};
	return "sip:" + value + "@" + sipDomain;
}

std::vector<Entry> search(const Query &query, std::string *error) {
	const ldap_library::Functions *library = ldap_library::functions(error);
	if (!library) return {};
	const ldap_library::Functions &ldap = *library;
	Handle handle{ldap};
	int rc = ldap.initialize(&handle.ld, query.url.c_str());
	if (rc != LDAP_SUCCESS) return fail(ldap, error, "initialize", rc), std::vector<Entry>{};
	LDAP *ld = handle.ld;
	const int version = LDAP_VERSION3;
	// ldap_initialize does not connect yet. The options have to be in place before StartTLS or the
	// bind opens the connection.
	ldap.setOption(ld, LDAP_OPT_PROTOCOL_VERSION, &version);
	ldap.setOption(ld, LDAP_OPT_REFERRALS, LDAP_OPT_OFF);
	struct timeval timeout = {static_cast<time_t>(query.timeoutSeconds), 0};
	ldap.setOption(ld, LDAP_OPT_NETWORK_TIMEOUT, &timeout);
	ldap.setOption(ld, LDAP_OPT_TIMEOUT, &timeout);
	// TLS settings of this handle only, applied by a fresh context.
	const int require = query.verifyCertificate ? LDAP_OPT_X_TLS_DEMAND : LDAP_OPT_X_TLS_NEVER;
	ldap.setOption(ld, LDAP_OPT_X_TLS_REQUIRE_CERT, &require);
	if (!query.caFile.empty()) ldap.setOption(ld, LDAP_OPT_X_TLS_CACERTFILE, query.caFile.c_str());
	const int isServer = 0;
	// Must follow the other TLS options, because the new context is built from the values set so
	// far; 0 asks for a client context.
	ldap.setOption(ld, LDAP_OPT_X_TLS_NEWCTX, &isServer);

	if (query.startTls && query.url.rfind("ldaps://", 0) != 0) {
		rc = ldap.startTls(ld, nullptr, nullptr);
		if (rc != LDAP_SUCCESS) return fail(ldap, error, "StartTLS", rc), std::vector<Entry>{};
	}
	struct berval credentials = {0, nullptr};
	// A modifiable copy, as bv_val is a plain char pointer. It must live until the bind returns,
	// since credentials points into it.
	std::string password = query.anonymous ? std::string() : query.password;
	credentials.bv_val = password.empty() ? nullptr : &password[0];
	credentials.bv_len = password.size();
	const char *dn = query.anonymous || query.bindDn.empty() ? nullptr : query.bindDn.c_str();
	rc = ldap.saslBind(ld, dn, LDAP_SASL_SIMPLE, &credentials, nullptr, nullptr, nullptr);
	if (rc != LDAP_SUCCESS) return fail(ldap, error, "bind", rc), std::vector<Entry>{};

	const auto names = splitAttributes(query.nameAttributes);
	const auto sips = splitAttributes(query.sipAttributes);
	std::vector<char *> attributes;
	// The array holds pointers into the strings of names and sips, so neither list may change
	// before the search returns. The null pushed last ends the array.
	for (const auto *list : {&names, &sips})
		for (const auto &name : *list)
			attributes.push_back(const_cast<char *>(name.c_str()));
	attributes.push_back(nullptr);
	const std::string filter = fillFilter(query.filterTemplate, query.text);
	LDAPMessage *raw = nullptr;
	rc = ldap.search(ld, query.base.c_str(), LDAP_SCOPE_SUBTREE, filter.c_str(), attributes.data(), 0, nullptr,
	                 nullptr, &timeout, int(query.limit), &raw);
	// Takes ownership before the code is checked, because a failed search can hand back a message
	// too. The entries read below point into it.
	std::unique_ptr<LDAPMessage, int (*)(LDAPMessage *)> result(raw, ldap.freeMessage);
	// A search cut at the size limit still hands the entries it found.
	if (rc != LDAP_SUCCESS && rc != LDAP_SIZELIMIT_EXCEEDED) return fail(ldap, error, "search", rc), std::vector<Entry>{};

	std::vector<Entry> entries;
	for (LDAPMessage *entry = ldap.firstEntry(ld, raw); entry; entry = ldap.nextEntry(ld, entry)) {
		Entry found;
		found.name = firstValue(ldap, ld, entry, names);
		found.sipAddress = sipAddressOf(firstValue(ldap, ld, entry, sips), query.sipDomain);
		// Entries without a usable SIP address are left out, so fewer than the limit may come back
		// even when the server sent that many.
		if (!found.sipAddress.empty()) entries.push_back(found);
	}
	return entries;
}

} // namespace ldap_client
} // namespace kestrova
