// A SIP address: optional display name and a sip/sips URI. Safe to read from any thread.
#pragma once

#include "kestrova/enums.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace kestrova {

class Address : public std::enable_shared_from_this<Address> {
public:
	// Null when text is not a valid sip/sips address by RFC 3261: a SIP or SIPS URI, alone or in
	// angle brackets after a display name. User, password, parameters and headers are kept unescaped and
	// escaped again where asString() writes them, so what it writes parses back to an equal
	// address (without its password, which no string form writes).
	static std::shared_ptr<Address> parse(const std::string &text);

	std::shared_ptr<Address> clone() const;

	std::string getScheme() const;
	std::string getDisplayName() const;
	std::string getUsername() const;
	std::string getPassword() const;
	std::string getDomain() const;
	int getPort() const; // 0 when absent
	bool getSecure() const;
	std::string getTransport() const; // "udp", "tcp", "tls" or "" when absent
	// The same as a type: Udp when absent, Tls for a sips address without one.
	TransportType getTransportType() const;
	std::string getUriParam(const std::string &name) const;
	bool hasUriParam(const std::string &name) const;
	std::string getHeader(const std::string &name) const;
	// Every header, by its name in lower case, values unescaped.
	std::map<std::string, std::string> getHeaders() const;

	void setDisplayName(const std::string &name);
	void setUsername(const std::string &username);
	// Kept for getPassword() alone: no string form writes it.
	void setPassword(const std::string &password);
	void setDomain(const std::string &domain);
	void setPort(int port);
	void setSecure(bool secure);
	void setTransport(const std::string &transport);
	void setTransport(TransportType transport);
	void setUriParam(const std::string &name, const std::string &value);
	void removeUriParam(const std::string &name);
	void setHeader(const std::string &name, const std::string &value);
	void clearHeaders();

	// Drops the URI parameters (but the transport) and the headers.
	void clean();

	// "Display" <sip:user@domain> when a display name is set, else the URI alone. Neither form
	// writes the password: they are what log lines, screens, files and peers get of an address.
	std::string asString() const;
	std::string asStringUriOnly() const;

	// Same user, domain and port, whatever the display name, parameters and headers.
	bool weakEqual(const std::shared_ptr<const Address> &other) const;
	bool equal(const std::shared_ptr<const Address> &other) const;

private:
	struct Parts {
		bool secure = false;
		std::string displayName;
		std::string username;
		std::string password;
		std::string domain;
		int port = 0;
		std::map<std::string, std::string> params; // value "" for a flag parameter
		std::map<std::string, std::string> headers;
	};
	Parts snapshot() const;
	// The URI of an address (no display name, no angle brackets) into parts; false when the
	// grammar refuses it.
	static bool parseUri(std::string_view uri, Parts &parts);
	static std::string uriOf(const Parts &parts);

	mutable std::mutex mMutex;
	Parts mParts;
};

} // namespace kestrova
