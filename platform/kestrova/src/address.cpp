#include "kestrova/address.h"
#include "locked.h"
#include "text.h"

#include <algorithm>
#include <cctype>

namespace kestrova {
namespace {
using text::lower;
using text::trim;

bool validHost(const std::string &host) {
	if (host.empty()) return false;
	if (host.front() == '[') return host.back() == ']' && host.size() > 2;
	return std::all_of(host.begin(), host.end(),
	                   [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.'; });
}

bool validUserChar(unsigned char c) {
	return std::isalnum(c) || std::string("-_.!~*'()&=+$,;?/%#").find(char(c)) != std::string::npos;
}

void splitPairs(const std::string &text, char separator, std::map<std::string, std::string> &into) {
	size_t start = 0;
	while (start <= text.size()) {
		const auto end = text.find(separator, start);
		const std::string item = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
		if (!item.empty()) {
			const auto eq = item.find('=');
			if (eq == std::string::npos)
				into[lower(item)] = "";
			else
				into[lower(item.substr(0, eq))] = item.substr(eq + 1);
		}
		if (end == std::string::npos) break;
		start = end + 1;
	}
}

// The value under key; empty when absent.
std::string valueOf(const std::map<std::string, std::string> &values, const std::string &key) {
	const auto it = values.find(key);
	return it == values.end() ? std::string() : it->second;
}

} // namespace

std::shared_ptr<Address> Address::parse(const std::string &input) {
	std::string text = trim(input);
	Parts parts;

	// Display name: a quoted string or plain words before "<uri>".
	const auto open = text.find('<');
	if (open != std::string::npos) {
		const auto close = text.rfind('>');
		if (close == std::string::npos || close < open || trim(text.substr(close + 1)) != "") return nullptr;
		std::string name = trim(text.substr(0, open));
		if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
			std::string unquoted;
			for (size_t i = 1; i + 1 < name.size(); ++i) {
				if (name[i] == '\\' && i + 2 < name.size()) ++i;
				unquoted += name[i];
			}
			name = unquoted;
		} else if (name.find('"') != std::string::npos) {
			return nullptr;
		}
		parts.displayName = name;
		text = trim(text.substr(open + 1, close - open - 1));
	}

	const auto colon = text.find(':');
	if (colon == std::string::npos) return nullptr;
	const std::string scheme = lower(text.substr(0, colon));
	if (scheme == "sips")
		parts.secure = true;
	else if (scheme != "sip")
		return nullptr;
	std::string rest = text.substr(colon + 1);

	const auto question = rest.find('?');
	if (question != std::string::npos) {
		splitPairs(rest.substr(question + 1), '&', parts.headers);
		rest = rest.substr(0, question);
	}
	const auto at = rest.rfind('@');
	std::string hostPart = rest;
	if (at != std::string::npos) {
		std::string userInfo = rest.substr(0, at);
		hostPart = rest.substr(at + 1);
		const auto passwordSep = userInfo.find(':');
		if (passwordSep != std::string::npos) {
			parts.password = userInfo.substr(passwordSep + 1);
			userInfo = userInfo.substr(0, passwordSep);
		}
		if (userInfo.empty() || !std::all_of(userInfo.begin(), userInfo.end(), validUserChar)) return nullptr;
		parts.username = userInfo;
	}
	const auto semicolon = hostPart.find(';');
	if (semicolon != std::string::npos) {
		splitPairs(hostPart.substr(semicolon + 1), ';', parts.params);
		hostPart = hostPart.substr(0, semicolon);
	}
	// Port after the host (an IPv6 host keeps its colons inside brackets).
	const auto bracket = hostPart.rfind(']');
	const auto portSep = hostPart.rfind(':');
	if (portSep != std::string::npos && (bracket == std::string::npos || portSep > bracket)) {
		const std::string port = hostPart.substr(portSep + 1);
		if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit)) return nullptr;
		parts.port = std::stoi(port);
		if (parts.port <= 0 || parts.port > 65535) return nullptr;
		hostPart = hostPart.substr(0, portSep);
	}
	if (!validHost(hostPart)) return nullptr;
	parts.domain = lower(hostPart);

	auto address = std::make_shared<Address>();
	address->mParts = std::move(parts);
	return address;
}

Address::Parts Address::snapshot() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mParts;
}

std::shared_ptr<Address> Address::clone() const {
	auto copy = std::make_shared<Address>();
	copy->mParts = snapshot();
	return copy;
}

std::string Address::getScheme() const {
	return getSecure() ? "sips" : "sip";
}
KESTROVA_LOCKED_GETTER(Address, std::string, getDisplayName, mParts.displayName)
KESTROVA_LOCKED_GETTER(Address, std::string, getUsername, mParts.username)
KESTROVA_LOCKED_GETTER(Address, std::string, getPassword, mParts.password)
KESTROVA_LOCKED_GETTER(Address, std::string, getDomain, mParts.domain)
KESTROVA_LOCKED_GETTER(Address, int, getPort, mParts.port)
KESTROVA_LOCKED_GETTER(Address, bool, getSecure, mParts.secure)
std::string Address::getTransport() const {
	return lower(getUriParam("transport"));
}
std::string Address::getUriParam(const std::string &name) const {
	std::lock_guard<std::mutex> guard(mMutex);
	return valueOf(mParts.params, lower(name));
}
bool Address::hasUriParam(const std::string &name) const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mParts.params.count(lower(name)) > 0;
}
std::string Address::getHeader(const std::string &name) const {
	std::lock_guard<std::mutex> guard(mMutex);
	return valueOf(mParts.headers, lower(name));
}

void Address::setDisplayName(const std::string &name) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParts.displayName = name;
}
void Address::setUsername(const std::string &username) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParts.username = username;
}
void Address::setDomain(const std::string &domain) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParts.domain = lower(domain);
}
void Address::setPort(int port) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParts.port = port;
}
void Address::setSecure(bool secure) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParts.secure = secure;
}
void Address::setTransport(const std::string &transport) {
	std::lock_guard<std::mutex> guard(mMutex);
	if (transport.empty() || lower(transport) == "udp")
		mParts.params.erase("transport");
	else
		mParts.params["transport"] = lower(transport);
}
void Address::setUriParam(const std::string &name, const std::string &value) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParts.params[lower(name)] = value;
}
void Address::removeUriParam(const std::string &name) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParts.params.erase(lower(name));
}
void Address::setHeader(const std::string &name, const std::string &value) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParts.headers[lower(name)] = value;
}

void Address::clean() {
	std::lock_guard<std::mutex> guard(mMutex);
	const auto transport = mParts.params.find("transport");
	std::map<std::string, std::string> kept;
	if (transport != mParts.params.end()) kept.insert(*transport);
	mParts.params = kept;
	mParts.headers.clear();
}

std::string Address::uriOf(const Parts &parts) {
	std::string uri = parts.secure ? "sips:" : "sip:";
	if (!parts.username.empty()) {
		uri += parts.username;
		if (!parts.password.empty()) uri += ":" + parts.password;
		uri += "@";
	}
	uri += parts.domain;
	if (parts.port > 0) uri += ":" + std::to_string(parts.port);
	for (const auto &[name, value] : parts.params)
		uri += ";" + name + (value.empty() ? "" : "=" + value);
	bool first = true;
	for (const auto &[name, value] : parts.headers) {
		uri += (first ? "?" : "&") + name + "=" + value;
		first = false;
	}
	return uri;
}

std::string Address::asStringUriOnly() const {
	return uriOf(snapshot());
}

std::string Address::asString() const {
	const auto parts = snapshot();
	if (parts.displayName.empty()) return uriOf(parts);
	std::string quoted;
	for (char c : parts.displayName) {
		if (c == '"' || c == '\\') quoted += '\\';
		quoted += c;
	}
	return "\"" + quoted + "\" <" + uriOf(parts) + ">";
}

bool Address::weakEqual(const std::shared_ptr<const Address> &other) const {
	if (!other) return false;
	const auto a = snapshot(), b = other->snapshot();
	return a.username == b.username && a.domain == b.domain && a.port == b.port;
}

bool Address::equal(const std::shared_ptr<const Address> &other) const {
	if (!other) return false;
	return asStringUriOnly() == other->asStringUriOnly();
}

} // namespace kestrova
