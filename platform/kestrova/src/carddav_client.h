// The HTTP side of CardDAV address books through Qt Network: the vCard resources of a collection
// (PROPFIND, Depth 1, with their ETags), several cards at once (addressbook-multiget), a search
// (addressbook-query), and writes and deletions guarded by ETags. A client talks to its address
// book's origin alone (scheme, host and port): it follows a redirect only there, refuses a card
// listed elsewhere, and answers Basic and Digest challenges of that origin only, with the
// credentials kept for that book. TLS is verified (the core's root CA added to the system's).
// Answers are read as they arrive, multistatus XML included, and an answer over 32 MB fails its
// request ("Answer from the server larger than 32 MB"). Blocking: construct, use and destroy a
// client on one worker thread.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kestrova {
class AuthInfo;

namespace carddav {

struct Settings {
	// The address book's address: no request leaves for another origin.
	std::string book;
	// The credentials kept for the book, which alone answer its server's challenges of their
	// realm; null for none.
	std::shared_ptr<const AuthInfo> credentials;
	// Authorities trusted beside the system's; "" for the system's only.
	std::string caFile;
	int timeoutMs = 20000;
};

struct Resource {
	// Absolute URL of the card.
	std::string href;
	std::string etag;
	// The vCard text; empty when only listed.
	std::string vcard;
};

// A challenge that no credentials answered.
struct Challenge {
	std::string realm;
	bool digest = false;
};

class Client {
public:
	explicit Client(Settings settings);
	~Client();
	Client(const Client &) = delete;
	Client &operator=(const Client &) = delete;

	// The cards of the collection at url, with their ETags.
	bool list(const std::string &url, std::vector<Resource> &resources, std::string &error);
	// The cards at those URLs (absolute, inside the collection).
	bool multiget(const std::string &url, const std::vector<std::string> &hrefs, std::vector<Resource> &resources,
	              std::string &error);
	// The cards whose name, SIP address or number contains text (ignoring case), at most limit.
	bool query(const std::string &url, const std::string &text, unsigned int limit, std::vector<Resource> &resources,
	           std::string &error);
	// Writes the card at href: when create, only where no card is yet; otherwise only over the
	// version etag (any version when etag is ""). The new ETag, when the server tells it.
	bool put(const std::string &href, const std::string &vcard, bool create, const std::string &etag,
	         std::string &newEtag, std::string &error);
	// Deletes the card at href, only that version when etag is given. A card already gone counts
	// as deleted.
	bool remove(const std::string &href, const std::string &etag, std::string &error);

	// The challenges left unanswered, in order; the core asks for their credentials.
	std::vector<Challenge> unansweredChallenges() const;
	// Realm and user of the credentials that answered a challenge and were accepted.
	std::vector<std::pair<std::string, std::string>> acceptedCredentials() const;
	// Where the server sent a request when that was another origin (not followed), as a log line
	// may show it; "" when it did not.
	std::string movedTo() const;

	// The URL of a card named name inside the collection at url.
	static std::string resourceUrl(const std::string &collectionUrl, const std::string &name);

private:
	struct Private;
	std::unique_ptr<Private> d;
};

// The same scheme, host and port (the scheme's own when none is given).
bool sameOrigin(const std::string &url, const std::string &other);
// The address without its user information, query and fragment (a password or a token may be
// there): what a log line or a status may show.
std::string shown(const std::string &url);
void warn(const std::string &message);

} // namespace carddav
} // namespace kestrova
