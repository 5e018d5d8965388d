/*
 * Reads and changes the cards of a CardDAV address book over HTTP, blocking the caller until the
 * answer is there. Each operation builds its headers and body and passes them to send, which
 * checks the origin and follows redirections, and from there to exchange, which makes one request
 * inside a local event loop. Reading operations go through multistatus, which parses the XML while
 * it arrives and turns the entries into resources on the book's origin. The client also gathers
 * realms it had no credentials for, credentials that worked and the address of a refused move;
 * these are meant to be read after an operation.
 */
#include "carddav_client.h"

#include "kestrova/auth_info.h"
#include "kestrova/logging.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSet>
#include <QSslConfiguration>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>

namespace kestrova {
namespace carddav {
namespace {
// Largest answer read from a server, in bytes; a larger one fails its request.
constexpr qint64 AnswerLimit = 33554432;
// The figure belongs to AnswerLimit: 32 × 1024 × 1024 is 33554432.
const std::string TooLarge = "Answer from the server larger than 32 MB";
// Elements are matched by namespace and local name, so a server may choose any prefix.
const QString Dav = QStringLiteral("DAV:");
// Redirections followed for one request, on the book's origin.
constexpr int RedirectLimit = 5;
const QString CardDav = QStringLiteral("urn:ietf:params:xml:ns:carddav");

// One <response> of a multistatus answer.
struct Entry {
	// Stays empty in the Entry that collects the properties of a single propstat.
	QString href;
	QString etag;
	QString addressData;
	bool collection = false;
};

// A 207 answer read as it arrives: the entries whose properties came with a 200 status. Only
// the entry being read is held besides what was already collected.
class MultistatusReader {
public:
	// A chunk may end anywhere, even inside a tag: the XML reader keeps its place and goes on with
	// the next one.
	void addData(const QByteArray &chunk) {
		mXml.addData(chunk);
		read();
	}
	// The whole answer has come: false when it was malformed or cut short.
	bool finish(std::vector<Entry> &entries) {
		read();
		// mEnded is set only at the end of the document, so an empty or truncated answer fails
		// even though what came was well formed.
		if (mXml.hasError() || !mEnded) return false;
		// The entries are moved out, so this can deliver them only once.
		entries = std::move(mEntries);
		return true;
	}

private:
	enum class Text { None, Href, Status, Etag, AddressData };

	// Reads as far as the data allows. The text of one element can come in several pieces, for
	// instance across two chunks, so it is appended to mValue and used only at the closing tag.
	void read() {
		while (!mXml.atEnd()) {
			mXml.readNext();
			if (mXml.error() == QXmlStreamReader::PrematureEndOfDocumentError) return; // more to come
			if (mXml.hasError()) return;
			if (mXml.isEndDocument()) mEnded = true;
			if (mXml.isStartElement())
				start();
			else if (mXml.isCharacters() && mText != Text::None)
				mValue += mXml.text();
			else if (mXml.isEndElement())
				end();
		}
	}

	void start() {
		const bool dav = mXml.namespaceUri() == Dav;
		// Each opening tag ends the collecting of text, so the content of a nested element can't
		// mix with that of the one around it.
		mText = Text::None;
		if (dav && mXml.name() == u"response") {
			mInResponse = true;
			mEntry = Entry();
		} else if (!mInResponse) {
			return;
		} else if (dav && mXml.name() == u"href" && mEntry.href.isEmpty()) {
			// Only the first href names the entry; later ones in the same response, such as those
			// inside a property's value, are passed over.
			mText = Text::Href;
		} else if (dav && mXml.name() == u"propstat") {
			// Properties usually come before the status that rules them. They wait in mFound,
			// presumed good, until the propstat closes.
			mFound = Entry();
			mPropstatOk = true;
		} else if (dav && mXml.name() == u"status") {
			mText = Text::Status;
		} else if (dav && mXml.name() == u"getetag") {
			mText = Text::Etag;
		} else if (dav && mXml.name() == u"collection") {
			mFound.collection = true;
		} else if (mXml.namespaceUri() == CardDav && mXml.name() == u"address-data") {
			mText = Text::AddressData;
		}
		mValue.clear();
	}

	void end() {
		const bool dav = mXml.namespaceUri() == Dav;
		// Both are reset at once, so white space after a closing tag is not collected and the
		// closing tag of the parent is not taken for a second end of the same value.
		const Text text = std::exchange(mText, Text::None);
		const QString value = std::exchange(mValue, QString());
		switch (text) {
		case Text::Href:
			mEntry.href = value.trimmed();
			return;
		case Text::Status:
			// Inside a propstat it rules its properties; outside, the whole response.
			if (!value.contains(QLatin1String(" 200"))) mPropstatOk = false;
			return;
		case Text::Etag:
			mFound.etag = value.trimmed();
			return;
		case Text::AddressData:
			// Kept exactly as sent, while href and etag lose the white space around them: line
			// breaks matter in a card.
			mFound.addressData = value;
			return;
		case Text::None:
			break;
		}
		if (dav && mXml.name() == u"propstat") {
			// A server may answer in two propstats, one with 200 for what it has and one with 404
			// for what it lacks. Only the first is merged, and empty values never overwrite found
			// ones.
			if (mPropstatOk) {
				if (!mFound.etag.isEmpty()) mEntry.etag = mFound.etag;
				if (!mFound.addressData.isEmpty()) mEntry.addressData = mFound.addressData;
				mEntry.collection = mEntry.collection || mFound.collection;
			}
		} else if (dav && mXml.name() == u"response") {
			mInResponse = false;
			// A response without an href can't be addressed and is dropped.
			if (!mEntry.href.isEmpty()) mEntries.push_back(std::move(mEntry));
		}
	}

	QXmlStreamReader mXml;
	std::vector<Entry> mEntries;
	Entry mEntry;
	Entry mFound;
	bool mInResponse = false;
	bool mPropstatOk = false;
	bool mEnded = false;
	Text mText = Text::None;
	QString mValue;
};

// Decoded and with a closing slash, so that "/my%20book" and "/my book/" compare as the same
// collection.
QString collectionPath(const QUrl &url) {
	QString path = url.path(QUrl::FullyDecoded);
	if (!path.endsWith('/')) path += '/';
	return path;
}

// realm="…" of a WWW-Authenticate value, and whether it asks for Digest.
Challenge challengeOf(const QByteArray &header) {
	Challenge challenge;
	const QString text = QString::fromUtf8(header);
	static const QRegularExpression realm(QStringLiteral("realm=\"([^\"]*)\""),
	                                      QRegularExpression::CaseInsensitiveOption);
	const auto match = realm.match(text);
	if (match.hasMatch()) challenge.realm = match.captured(1).toStdString();
	// Judged by the first word of the header: Basic realm="Contacts" gives the realm Contacts and
	// no digest. A realm without quotes is not picked up.
	challenge.digest = text.trimmed().startsWith(QLatin1String("Digest"), Qt::CaseInsensitive);
	return challenge;
}

// The XML text of a value.
std::string escapeXml(const std::string &text) {
	// Escapes <, >, & and double quotes, so search text or a path can't open or close an element
	// of the request.
	return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

// The statuses that send follows when they come with a valid Location. Others from 300 up, such as
// 304, are treated as errors.
bool isRedirect(int status) {
	return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Scheme, host and port must agree, with case ignored in the first two. A missing port counts as
// the default of the scheme, so http without a port equals http on port 80 but not https.
// Addresses without a host never match, not even themselves.
bool sameOrigin(const QUrl &url, const QUrl &other) {
	const auto scheme = [](const QUrl &address) { return address.scheme().toLower(); };
	const auto port = [&scheme](const QUrl &address) { return address.port(scheme(address) == "https" ? 443 : 80); };
	return url.isValid() && other.isValid() && !url.host().isEmpty() && scheme(url) == scheme(other) &&
	       url.host().compare(other.host(), Qt::CaseInsensitive) == 0 && port(url) == port(other);
}

// Its host in ASCII, as the server is reached: a name of letters that only look like another
// host's (a Cyrillic "а") does not read as that host.
std::string shown(const QUrl &url) {
	// User name, password, query and fragment are removed, since the result goes into log lines
	// and error messages.
	return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::EncodeUnicode)
	    .toStdString();
}
} // namespace

bool sameOrigin(const std::string &url, const std::string &other) {
	return sameOrigin(QUrl(QString::fromStdString(url)), QUrl(QString::fromStdString(other)));
}

std::string shown(const std::string &url) {
	return shown(QUrl(QString::fromStdString(url)));
}

void warn(const std::string &message) {
	LoggingService::get()->write("kestrova", LogLevel::Warning, "CardDAV: " + message);
}

struct Client::Private {
	Settings settings;
	// The address whose origin every request, redirection, login and returned card is measured
	// against.
	QUrl book;
	QNetworkAccessManager manager;
	QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
	// One for each 401 whose realm had no usable credentials, so a realm can be listed more than
	// once.
	std::vector<Challenge> unanswered;
	// Pairs of realm and user name, each kept once.
	std::vector<std::pair<std::string, std::string>> accepted;
	std::string moved;

	// Status 0 means that no HTTP answer came. An empty error stands for a status below 300.
	struct Reply {
		int status = 0;
		QByteArray body;
		QByteArray etag;
		std::string error;
		// Where the answer came from, after the redirections followed.
		QUrl url;
		QUrl location;
	};
	// Takes the body of an answer as it arrives, instead of Reply::body.
	using Sink = std::function<void(const QByteArray &chunk)>;

	// The book's own credentials, for the realm they were kept for.
	std::shared_ptr<const AuthInfo> credentialsFor(const std::string &realm) const {
		// The realm must match exactly, and credentials without a realm or password are not used
		// at all, so a password is never offered to a realm it was not kept for.
		const auto &own = settings.credentials;
		if (!own || own->getRealm().empty() || own->getRealm() != realm || own->getPassword().empty()) return nullptr;
		return own;
	}

	// The request, following redirections on the book's origin with the same method and body; a
	// request for another origin is refused unsent, and a redirection there is not followed.
	Reply send(const QByteArray &method, const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers,
	           const QByteArray &body, const Sink &sink = {}) {
		QUrl target = url;
		// Five redirections are followed, so at most six requests go out: a redirection in the
		// sixth answer, when redirects is 5, is an error. The address is checked again on each
		// turn.
		for (int redirects = 0;; ++redirects) {
			Reply result;
			const QString scheme = target.scheme().toLower();
			if (!target.isValid() || (scheme != "http" && scheme != "https")) {
				result.error = "Invalid address: " + shown(target);
				return result;
			}
			if (!sameOrigin(target, book)) {
				result.error = "Refused: " + shown(target) + " is not on the address book's server";
				return result;
			}
			result = exchange(method, target, headers, body, sink);
			// A redirection without a valid Location can't be followed; it goes back with the
			// error text exchange gave it.
			if (!isRedirect(result.status) || !result.location.isValid()) return result;
			// A relative Location counts from the address just asked, not from the one the caller
			// gave.
			const QUrl next = target.resolved(result.location);
			if (!sameOrigin(next, book)) {
				// Its credentials stay with the origin they were kept for: the user changes the address.
				moved = shown(next);
				warn(shown(target) + " moved to " + moved + ", another server: not followed");
				result.error = "Moved to another server: " + moved;
				return result;
			}
			if (redirects == RedirectLimit) {
				result.error = "Too many redirections from " + shown(url);
				return result;
			}
			target = next;
		}
	}

	// One request and its answer.
	Reply exchange(const QByteArray &method, const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers,
	               const QByteArray &body, const Sink &sink) {
		Reply result;
		// Relative hrefs in the answer are resolved against this address, which after redirections
		// is the last one.
		result.url = url;
		QNetworkRequest request(url);
		request.setSslConfiguration(ssl);
		request.setTransferTimeout(settings.timeoutMs);
		for (const auto &[name, value] : headers)
			request.setRawHeader(name, value);
		// Bodies are XML unless the caller named another type, as put does for a card.
		if (!body.isEmpty() && !request.hasRawHeader("Content-Type"))
			request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/xml; charset=utf-8"));
		QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
		// Each realm is answered once per request: asked again, the credentials were refused.
		QSet<QString> answered;
		std::shared_ptr<const AuthInfo> used;
		// The signal belongs to the manager, but the connection is tied to reply. The handler
		// refers to local variables of this method, so it has to disappear together with the
		// reply.
		QObject::connect(&manager, &QNetworkAccessManager::authenticationRequired, reply,
		                 [&](QNetworkReply *asking, QAuthenticator *authenticator) {
			                 if (asking != reply || !sameOrigin(asking->url(), book) ||
			                     answered.contains(authenticator->realm()))
				                 return;
			                 // Noted whether or not there are credentials for it. An authenticator
			                 // left unfilled lets the request end with 401.
			                 answered.insert(authenticator->realm());
			                 if (const auto info = credentialsFor(authenticator->realm().toStdString())) {
				                 used = info;
				                 authenticator->setUser(QString::fromStdString(info->getUsername()));
				                 authenticator->setPassword(QString::fromStdString(info->getPassword()));
			                 }
		                 });
		// The answer is taken as it arrives, and refused once it is over the limit, announced or not.
		qint64 received = 0;
		bool tooLarge = false;
		// Reads what has arrived and counts it before deciding where it goes, so the page of a
		// redirection also counts towards the limit. Exactly AnswerLimit bytes are accepted; one
		// more aborts the request.
		const auto take = [&] {
			// Aborting brings further signals, and nothing may be read or passed on after that.
			if (tooLarge) return;
			const QByteArray chunk = reply->readAll();
			received += chunk.size();
			if (received > AnswerLimit) {
				tooLarge = true;
				reply->abort();
			} else if (isRedirect(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt())) {
				// The page of a redirection is not the answer.
			} else if (sink) {
				sink(chunk);
			} else {
				result.body += chunk;
			}
		};
		QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
		QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
			const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
			// Saves reading an answer whose announced length is already too large. An answer
			// without a length is left to the count in take.
			if (!tooLarge && length.isValid() && length.toLongLong() > AnswerLimit) {
				tooLarge = true;
				reply->abort();
			}
		});
		// Other events of this thread are handled while the loop runs, so code outside this
		// request can run before the method returns.
		QEventLoop loop;
		QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
		// If the reply has finished already, its signal is gone and the loop would never quit.
		if (!reply->isFinished()) loop.exec();
		// Fetches what came after the last readyRead, so the end of the body is not lost.
		if (!tooLarge && reply->isOpen()) take();
		if (tooLarge) {
			// This early return has to delete the reply too. The status stays 0, so callers see
			// only the error.
			delete reply;
			result.error = TooLarge;
			return result;
		}
		result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
		result.etag = reply->rawHeader("ETag");
		result.location = QUrl::fromEncoded(reply->rawHeader("Location"));
		// Any answer but 401 shows that the server took the credentials, even a 404 for a card
		// that isn't there. Status 0 proves nothing either way.
		if (used && result.status != 401 && result.status != 0) {
			const std::pair<std::string, std::string> key{used->getRealm(), used->getUsername()};
			if (std::find(accepted.begin(), accepted.end(), key) == accepted.end()) accepted.push_back(key);
		}
		if (result.status == 401) {
			Challenge challenge = challengeOf(reply->rawHeader("WWW-Authenticate"));
			// Refused credentials are not listed here: the list holds only realms for which there
			// was nothing to send.
			if (!credentialsFor(challenge.realm)) unanswered.push_back(challenge);
		}
		if (result.status >= 300 || result.status == 0) {
			// The text joins code and phrase, as in "404 Not Found"; without an HTTP answer Qt's
			// own description of the failure is used.
			const QString phrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
			result.error = result.status ? std::to_string(result.status) + " " + phrase.toStdString()
			                             : reply->errorString().toStdString();
		}
		// Deleted here: the answer is complete, and a later loop must not see its handler.
		delete reply;
		return result;
	}

	// A PROPFIND or REPORT that must answer 207 with well-formed XML; the cards among its entries.
	bool multistatus(const QByteArray &method, const QUrl &url, const QByteArray &depth, const QByteArray &body,
	                 std::vector<Resource> &resources, std::string &error) {
		// Gets the body in chunks, so the whole answer is never held as text. Redirection pages
		// don't reach it, but an error page can, which is why the status is tested before the
		// reader's result.
		MultistatusReader reader;
		const Reply reply =
		    send(method, url, {{"Depth", depth}}, body, [&reader](const QByteArray &chunk) { reader.addData(chunk); });
		if (reply.status != 207) {
			// A success of another kind has no error text, so a 200 is reported as "200 unexpected
			// answer".
			error = reply.error.empty() ? std::to_string(reply.status) + " unexpected answer" : reply.error;
			return false;
		}
		std::vector<Entry> entries;
		if (!reader.finish(entries)) {
			error = "Malformed answer from the server";
			return false;
		}
		// The address that really answered is the base here, not the one asked for.
		collect(reply.url, entries, resources);
		return true;
	}

	// The cards among the entries: not the collection itself, absolute URLs on the book's origin.
	void collect(const QUrl &base, const std::vector<Entry> &entries, std::vector<Resource> &resources) const {
		// The server lists the collection among its own entries. Comparing paths drops it even
		// when it isn't marked as a collection.
		const QString own = collectionPath(base);
		for (const auto &entry : entries) {
			// Servers often send only a path; resolving it gives the absolute address that the
			// other operations take.
			const QUrl href = base.resolved(QUrl(entry.href));
			if (entry.collection || collectionPath(href) == own) continue;
			if (!sameOrigin(href, book)) {
				// Neither read nor ever written: a card there would take the book's password along.
				warn("refused a card on another server: " + shown(href));
				continue;
			}
			resources.push_back(
			    {href.toString().toStdString(), entry.etag.toStdString(), entry.addressData.toStdString()});
		}
	}
};

Client::Client(Settings settings) : d(std::make_unique<Private>()) {
	d->settings = std::move(settings);
	// Read from d->settings, since the parameter has been moved from by now.
	d->book = QUrl(QString::fromStdString(d->settings.book));
	// Followed here, on the book's origin only.
	d->manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
	if (!d->settings.caFile.empty()) {
		auto authorities = d->ssl.caCertificates();
		// Added to the default authorities, not put in their place, so servers with ordinary
		// certificates keep working.
		authorities += QSslCertificate::fromPath(QString::fromStdString(d->settings.caFile));
		d->ssl.setCaCertificates(authorities);
	}
}

// Defined here, where Private is complete, as its unique_ptr needs in order to delete it.
Client::~Client() = default;

// Depth 1 asks for the collection and its direct members. Only types and etags are requested, so a
// caller can find out which cards changed before fetching them with multiget.
bool Client::list(const std::string &url, std::vector<Resource> &resources, std::string &error) {
	static const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
	                               "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:resourcetype/><d:getetag/></d:prop>"
	                               "</d:propfind>";
	return d->multistatus("PROPFIND", QUrl(QString::fromStdString(url)), "1", body, resources, error);
}

bool Client::multiget(const std::string &url, const std::vector<std::string> &hrefs, std::vector<Resource> &resources,
                      std::string &error) {
	// Nothing to fetch is a success, without a request.
	if (hrefs.empty()) return true;
	std::string body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
	                   "<c:addressbook-multiget xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:carddav\">"
	                   "<d:prop><d:getetag/><c:address-data/></d:prop>";
	// Only the encoded path of each address is sent; scheme and host are left out.
	for (const auto &href : hrefs)
		body += "<d:href>" + escapeXml(QUrl(QString::fromStdString(href)).path(QUrl::FullyEncoded).toStdString()) +
		        "</d:href>";
	body += "</c:addressbook-multiget>";
	return d->multistatus("REPORT", QUrl(QString::fromStdString(url)), "1", QByteArray::fromStdString(body), resources,
	                      error);
}

// Finds cards whose name, messaging address or phone number contains the text. One match is
// enough, as anyof says. A limit of 0 means no limit.
bool Client::query(const std::string &url, const std::string &text, unsigned int limit,
                   std::vector<Resource> &resources, std::string &error) {
	std::string body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
	                   "<c:addressbook-query xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:carddav\">"
	                   "<d:prop><d:getetag/><c:address-data/></d:prop><c:filter test=\"anyof\">";
	for (const char *property : {"FN", "IMPP", "TEL"})
		body += std::string("<c:prop-filter name=\"") + property +
		        "\"><c:text-match collation=\"i;unicode-casemap\" match-type=\"contains\">" + escapeXml(text) +
		        "</c:text-match></c:prop-filter>";
	body += "</c:filter>";
	if (limit > 0) body += "<c:limit><c:nresults>" + std::to_string(limit) + "</c:nresults></c:limit>";
	body += "</c:addressbook-query>";
	if (!d->multistatus("REPORT", QUrl(QString::fromStdString(url)), "1", QByteArray::fromStdString(body), resources,
	                    error))
		return false;
	// A server may ignore the limit it was sent, so the list is cut here as well. The cut counts
	// everything in resources, including what was there before the call.
	if (limit > 0 && resources.size() > limit) resources.resize(limit);
	return true;
}

// With create, the server refuses when something already exists at href. With an etag, it refuses
// when the card has changed since that etag was read. With neither, whatever is there is
// overwritten.
bool Client::put(const std::string &href, const std::string &vcard, bool create, const std::string &etag,
                 std::string &newEtag, std::string &error) {
	QList<QPair<QByteArray, QByteArray>> headers{{"Content-Type", "text/vcard; charset=utf-8"}};
	if (create)
		headers.append({QByteArray("If-None-Match"), QByteArray("*")});
	else if (!etag.empty())
		headers.append({"If-Match", QByteArray::fromStdString(etag)});
	const auto reply = d->send("PUT", QUrl(QString::fromStdString(href)), headers, QByteArray::fromStdString(vcard));
	if (!reply.error.empty()) {
		error = reply.error;
		return false;
	}
	// Empty when the server sends no ETag; the caller then has to read the card again to learn it.
	newEtag = reply.etag.toStdString();
	return true;
}

bool Client::remove(const std::string &href, const std::string &etag, std::string &error) {
	QList<QPair<QByteArray, QByteArray>> headers;
	if (!etag.empty()) headers.append({"If-Match", QByteArray::fromStdString(etag)});
	const auto reply = d->send("DELETE", QUrl(QString::fromStdString(href)), headers, {});
	// A card that is already gone counts as removed, so a repeated delete succeeds. A changed
	// card, refused because of If-Match, remains an error.
	if (reply.status == 404 || reply.error.empty()) return true;
	error = reply.error;
	return false;
}

std::vector<Challenge> Client::unansweredChallenges() const {
	return d->unanswered;
}

std::vector<std::pair<std::string, std::string>> Client::acceptedCredentials() const {
	return d->accepted;
}

std::string Client::movedTo() const {
	return d->moved;
}

std::string Client::resourceUrl(const std::string &collectionUrl, const std::string &name) {
	QUrl base(QString::fromStdString(collectionUrl));
	// Without the closing slash, resolving would replace the last part of the path: "/ab" and
	// "x.vcf" would give "/x.vcf" and not "/ab/x.vcf".
	if (!base.path().endsWith('/')) base.setPath(base.path() + '/');
	// Encoding keeps the name a single path segment: "a/b" becomes "a%2Fb" and can't lead into
	// another folder.
	const QByteArray encoded = QUrl::toPercentEncoding(QString::fromStdString(name));
	return base.resolved(QUrl(QString::fromLatin1(encoded))).toString().toStdString();
}

} // namespace carddav
} // namespace kestrova
