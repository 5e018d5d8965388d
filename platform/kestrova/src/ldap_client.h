// One search of an LDAP server through OpenLDAP's client library: connect (ldap:// or ldaps://),
// StartTLS when asked, bind (simple or anonymous), search with the filter template filled with the
// escaped query, and read the name and SIP attributes of each entry. Blocking: run it on a
// worker thread.
#pragma once

#include <string>
#include <vector>

namespace kestrova {
namespace ldap_client {

struct Query {
	std::string url;
	bool startTls = false;
	bool verifyCertificate = true;
	// The authorities trusted beside the system's; "" for the system's only.
	std::string caFile;
	bool anonymous = false;
	std::string bindDn;
	std::string password;
	std::string base;
	std::string filterTemplate;
	std::string nameAttributes;
	std::string sipAttributes;
	std::string sipDomain;
	unsigned int timeoutSeconds = 5;
	unsigned int limit = 50;
	std::string text;
};

struct Entry {
	std::string name;
	// "sip:…": a bare user of a SIP attribute gets the query's SIP domain.
	std::string sipAddress;
};

// The value as RFC 4515 wants it inside a filter: "*", "(", ")", "\" and NUL escaped.
std::string escapeFilterValue(const std::string &value);
// The template with every "%s" replaced by the escaped value.
std::string fillFilter(const std::string &filterTemplate, const std::string &value);
// The SIP address of an attribute value: kept when it has a scheme or a domain, otherwise the
// user at sipDomain ("" when there is no domain to give it); never with a password.
std::string sipAddressOf(const std::string &value, const std::string &sipDomain);

// The entries found; empty on any failure, with the reason in *error.
std::vector<Entry> search(const Query &query, std::string *error);

} // namespace ldap_client
} // namespace kestrova
