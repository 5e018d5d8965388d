/*
 * Serves one address book from memory over HTTP/1.1, plain or with TLS, on a loopback port. The
 * bytes of each connection are cut into requests by serve, which records every request and writes
 * the reply that answer picks. There the sign-in comes first, then the redirect, then the scripted
 * replies and last the card methods, so a refused or redirected request uses up no scripted reply.
 * Each stored card has an ETag made from a counter, which PUT and DELETE compare with the client's
 * If-Match.
 */
#include "FakeCarddavServer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QUrl>
#include <QXmlStreamReader>
#include <memory>

namespace orvelle::test {
namespace {
// The path of a card is this prefix followed by its name: nameOf takes the prefix off and
// cardResponse puts it back.
const QString Collection = QStringLiteral("/dav/book/");
// Every Digest challenge carries this nonce, and it doesn't expire, so a client can go on using it
// without a second 401.
const QByteArray Nonce = "f4k3n0nc3";

// Reads from the Qt resources built into the program; a file that can't be opened gives an empty
// array.
QByteArray certificateFile(const QString &name) {
	QFile file(":/fakes/certs/" + name);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The result is lowercase hex, the form in which Digest feeds one hash into the next.
QByteArray md5(const QByteArray &data) {
	return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

// The key="value" (or key=value) pairs of a Digest header.
QHash<QString, QString> digestFields(const QByteArray &header) {
	QHash<QString, QString> fields;
	static const QRegularExpression pair(QStringLiteral("(\\w+)=(?:\"([^\"]*)\"|([^,\\s]+))"));
	auto it = pair.globalMatch(QString::fromUtf8(header));
	while (it.hasNext()) {
		const auto match = it.next();
		// Group 2 is null when the value had no quotes: username="joe" is taken from group 2,
		// nc=00000001 from group 3. An empty quoted value stays empty. Keys are stored in lower
		// case, which authorized relies on.
		fields.insert(match.captured(1).toLower(), match.captured(2).isNull() ? match.captured(3) : match.captured(2));
	}
	return fields;
}

QByteArray reasonOf(int status) {
	switch (status) {
	case 200:
		return "OK";
	case 201:
		return "Created";
	case 204:
		return "No Content";
	case 301:
		return "Moved Permanently";
	case 302:
		return "Found";
	case 307:
		return "Temporary Redirect";
	case 308:
		return "Permanent Redirect";
	case 207:
		return "Multi-Status";
	case 401:
		return "Unauthorized";
	case 404:
		return "Not Found";
	case 405:
		return "Method Not Allowed";
	case 412:
		return "Precondition Failed";
	case 500:
		return "Internal Server Error";
	// Statuses without a case, such as the 400 from report or an unusual scripted one, still get a
	// complete status line.
	default:
		return "Status";
	}
}

// The hrefs of a multiget, or the text-match of a query.
void readReport(const QByteArray &body, QStringList &hrefs, QString &match) {
	// Broken XML ends the loop, and what was read before the error is kept.
	QXmlStreamReader xml(body);
	while (!xml.atEnd()) {
		xml.readNext();
		if (!xml.isStartElement()) continue;
		// The name is compared without its namespace prefix, so d:href and D:href both count. Of
		// several text-match elements the last one wins.
		if (xml.name() == u"href")
			hrefs << xml.readElementText();
		else if (xml.name() == u"text-match")
			match = xml.readElementText();
	}
}

bool cardMatches(const QByteArray &vcard, const QString &text) {
	for (const QByteArray &line : vcard.split('\n')) {
		const QString value = QString::fromUtf8(line).trimmed();
		// Property names must be in upper case here, while the value is compared without regard to
		// case. Just the part after the first colon is searched: "TEL;TYPE=cell:+4930" is found by
		// "4930" but not by "cell". An empty text matches every card that has one of these
		// properties.
		const bool searched = value.startsWith("FN") || value.startsWith("IMPP") || value.startsWith("TEL");
		if (searched && value.mid(value.indexOf(':') + 1).contains(text, Qt::CaseInsensitive)) return true;
	}
	return false;
}
} // namespace

FakeCarddavServer::FakeCarddavServer(Transport transport, QObject *parent) : QTcpServer(parent), mTransport(transport) {
	// Port 0 lets the system pick a free port, so several servers can run side by side; url()
	// reports the port chosen.
	if (!listen(QHostAddress::LocalHost, 0))
		qFatal("The fake CardDAV server cannot listen: %s", qPrintable(errorString()));
}

FakeCarddavServer::~FakeCarddavServer() = default;

QString FakeCarddavServer::url() const {
	return QString("%1://127.0.0.1:%2%3")
	    .arg(mTransport == Transport::Tls ? "https" : "http")
	    .arg(serverPort())
	    .arg(Collection);
}

QString FakeCarddavServer::cardUrl(const QString &name) const {
	return url() + name;
}

void FakeCarddavServer::requireAuth(Auth auth, const QString &realm, const QString &user, const QString &password) {
	mAuth = auth;
	mRealm = realm;
	mUser = user;
	mPassword = password;
}

void FakeCarddavServer::putCard(const QString &name, const QByteArray &vcard) {
	// Storing the same bytes again still gives a new ETag, so a client that compares tags sees a
	// change.
	mCards[name] = {vcard, nextEtag()};
}

void FakeCarddavServer::removeCard(const QString &name) {
	mCards.remove(name);
}

QMap<QString, QByteArray> FakeCarddavServer::cards() const {
	QMap<QString, QByteArray> result;
	for (auto it = mCards.begin(); it != mCards.end(); ++it)
		result.insert(it.key(), it->vcard);
	return result;
}

QByteArray FakeCarddavServer::etag(const QString &name) const {
	return mCards.value(name).etag;
}

void FakeCarddavServer::failNext(const QByteArray &method, int status) {
	// The entry waits until a request with this method gets that far, however many others come
	// first. Entries for the same method are used in the order they were added.
	mScripted.push_back({method, status, false});
}

void FakeCarddavServer::malformNext(const QByteArray &method) {
	mScripted.push_back({method, 207, true});
}

void FakeCarddavServer::redirect(const QString &from, const QString &to, int status) {
	// There is one redirect at a time; a later call replaces it, and a status of 0 or an empty
	// prefix turns it off.
	mRedirectFrom = from;
	mRedirectTo = to;
	mRedirectStatus = status;
}

void FakeCarddavServer::listAt(const QString &name, const QString &href) {
	// This changes the href in listings and reports alone; the card is still served under its
	// usual path.
	mListedAt[name] = href;
}

QList<FakeRequest> FakeCarddavServer::requests() const {
	return mRequests;
}

QList<FakeRequest> FakeCarddavServer::requests(const QByteArray &method) const {
	QList<FakeRequest> result;
	for (const auto &request : mRequests)
		if (request.method == method) result << request;
	return result;
}

void FakeCarddavServer::clearRequests() {
	mRequests.clear();
}

void FakeCarddavServer::incomingConnection(qintptr handle) {
	QTcpSocket *socket;
	if (mTransport == Transport::Tls) {
		// The socket is a child of the server, so it goes when the connection closes or, at the
		// latest, with the server.
		auto *tls = new QSslSocket(this);
		tls->setSocketDescriptor(handle);
		tls->setLocalCertificate(QSslCertificate(certificateFile("server.pem")));
		tls->setPrivateKey(QSslKey(certificateFile("server.key"), QSsl::Rsa));
		// The client is not asked for a certificate of its own.
		tls->setPeerVerifyMode(QSslSocket::VerifyNone);
		// A client that refuses the certificate just leaves.
		connect(tls, &QSslSocket::sslErrors, tls, [tls] { tls->abort(); });
		// Certificate and key have to be set before the handshake starts. From then on readyRead
		// delivers decrypted bytes, so serve treats both kinds of socket alike.
		tls->startServerEncryption();
		socket = tls;
	} else {
		socket = new QTcpSocket(this);
		socket->setSocketDescriptor(handle);
	}
	connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
	connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
}

void FakeCarddavServer::serve(QTcpSocket *socket) {
	// A request may arrive in pieces, so the unfinished rest is kept in a property of the socket
	// until the next readyRead.
	QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
	for (;;) {
		const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
		if (headerEnd < 0) break;
		const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
		FakeRequest request;
		const QList<QByteArray> words = lines.value(0).trimmed().split(' ');
		request.method = words.value(0);
		request.path = QString::fromUtf8(words.value(1));
		// Without a Content-Length header the body is taken as empty.
		qsizetype length = 0;
		for (qsizetype i = 1; i < lines.size(); ++i) {
			const qsizetype colon = lines[i].indexOf(':');
			if (colon < 0) continue;
			const QByteArray name = lines[i].left(colon).trimmed();
			const QByteArray value = lines[i].mid(colon + 1).trimmed();
			request.headers.append({name, value});
			if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) length = value.toLongLong();
		}
		// With the blank line found at 100 and a Content-Length of 20, the request needs 100 + 4 +
		// 20 = 124 bytes. With fewer, nothing is removed from the buffer and the request is parsed
		// again when more arrives.
		if (buffer.size() < headerEnd + 4 + length) break;
		request.body = buffer.mid(headerEnd + 4, length);
		// What follows may be the start of another request, which the loop then handles on the
		// same connection.
		buffer.remove(0, headerEnd + 4 + length);
		// Recorded before it is answered, so requests() also lists those refused with 401.
		mRequests.append(request);
		const Answer reply = answer(request);
		QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " " + reasonOf(reply.status) + "\r\n";
		for (const auto &[name, value] : reply.headers)
			out += name + ": " + value + "\r\n";
		out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n" + reply.body;
		socket->write(out);
	}
	socket->setProperty("buffer", buffer);
}

FakeCarddavServer::Answer FakeCarddavServer::answer(const FakeRequest &request) {
	if (!authorized(request)) {
		Answer refused{401, {}, {}};
		if (mAuth == Auth::Basic)
			refused.headers.append({"WWW-Authenticate", "Basic realm=\"" + mRealm.toUtf8() + "\""});
		else
			refused.headers.append({"WWW-Authenticate", "Digest realm=\"" + mRealm.toUtf8() + "\", nonce=\"" + Nonce +
			                                                "\", qop=\"auth\", algorithm=MD5"});
		return refused;
	}
	// The rest of the path is kept: with "/dav/" redirected to "/new/", "/dav/book/a.vcf" leads to
	// "/new/book/a.vcf".
	if (mRedirectStatus && !mRedirectFrom.isEmpty() && request.path.startsWith(mRedirectFrom))
		return {mRedirectStatus,
		        "<html>Moved</html>",
		        {{"Location", (mRedirectTo + request.path.mid(mRedirectFrom.size())).toUtf8()}}};
	for (auto it = mScripted.begin(); it != mScripted.end(); ++it) {
		if (it->method != request.method) continue;
		// Copied first, because erase destroys the entry the iterator points to.
		const Scripted scripted = *it;
		mScripted.erase(it);
		if (scripted.malformed)
			return {207, "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>", {}};
		return {scripted.status, {}, {}};
	}
	if (request.method == "PROPFIND") return propfind();
	if (request.method == "REPORT") return report(request);
	if (request.method == "PUT") return put(request);
	if (request.method == "DELETE") return remove(request);
	if (request.method == "GET") {
		const QString name = nameOf(request.path);
		if (!mCards.contains(name)) return {404, {}, {}};
		return {200, mCards[name].vcard, {{"ETag", mCards[name].etag}, {"Content-Type", "text/vcard"}}};
	}
	return {405, {}, {}};
}

bool FakeCarddavServer::authorized(const FakeRequest &request) const {
	const QByteArray header = request.header("Authorization");
	switch (mAuth) {
	case Auth::None:
		return true;
	case Auth::Basic:
		return header == "Basic " + (mUser + ":" + mPassword).toUtf8().toBase64();
	case Auth::Digest: {
		if (!header.startsWith("Digest ")) return false;
		const auto fields = digestFields(header.mid(7));
		if (fields.value("username") != mUser || fields.value("realm") != mRealm || fields.value("nonce") != Nonce)
			return false;
		// The response is the MD5 of ha1, nonce, nc, cnonce, qop and ha2 joined by colons. The
		// method is part of ha2, so a header computed for a GET doesn't fit a PUT.
		const QByteArray ha1 = md5((mUser + ":" + mRealm + ":" + mPassword).toUtf8());
		const QByteArray ha2 = md5(request.method + ":" + fields.value("uri").toUtf8());
		const QByteArray expected =
		    md5(ha1 + ":" + Nonce + ":" + fields.value("nc").toUtf8() + ":" + fields.value("cnonce").toUtf8() + ":" +
		        fields.value("qop").toUtf8() + ":" + ha2);
		return fields.value("response").toUtf8() == expected;
	}
	}
	return false;
}

QString FakeCarddavServer::nameOf(const QString &path) const {
	// Decoded before the prefix is removed, so "/dav/book/a%20b.vcf" gives "a b.vcf". The
	// collection itself and any path outside it give an empty name.
	const QString decoded = QUrl::fromPercentEncoding(path.toUtf8());
	if (!decoded.startsWith(Collection)) return {};
	return decoded.mid(Collection.size());
}

QByteArray FakeCarddavServer::nextEtag() {
	// The quotes belong to the tag: after version 6 comes "v7" with its quotes. The counter only
	// goes up, so a card removed and stored again doesn't get its old tag back.
	return "\"v" + QByteArray::number(++mVersion) + "\"";
}

QByteArray FakeCarddavServer::multistatus(const QByteArray &responses) {
	return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
	       "<d:multistatus xmlns:d=\"DAV:\" xmlns:card=\"urn:ietf:params:xml:ns:carddav\">" +
	       responses + "</d:multistatus>";
}

QByteArray FakeCarddavServer::cardResponse(const QString &name, bool withData) const {
	// Slashes are left as they are, other special characters are percent-encoded. An href set by
	// listAt is only escaped for XML, so the client receives it just as the test wrote it.
	const QByteArray href = mListedAt.contains(name) ? mListedAt[name].toHtmlEscaped().toUtf8()
	                                                 : QUrl::toPercentEncoding(Collection + name, "/");
	// A missing card gets a 404 of its own inside the 207, so the other cards of a multiget still
	// arrive.
	if (!mCards.contains(name))
		return "<d:response><d:href>" + href + "</d:href><d:status>HTTP/1.1 404 Not Found</d:status></d:response>";
	// Tag and card text are escaped because the quotes, & or < in them would otherwise be able to
	// break the XML.
	const Card &card = mCards[name];
	QByteArray data;
	if (withData)
		data = "<card:address-data>" + QString::fromUtf8(card.vcard).toHtmlEscaped().toUtf8() + "</card:address-data>";
	return "<d:response><d:href>" + href + "</d:href><d:propstat><d:prop><d:getetag>" +
	       QString::fromUtf8(card.etag).toHtmlEscaped().toUtf8() + "</d:getetag>" + data +
	       "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
}

FakeCarddavServer::Answer FakeCarddavServer::propfind() const {
	// The collection lists itself first, then the cards with their tags but without their
	// contents, which a client fetches by REPORT or GET.
	QByteArray responses = "<d:response><d:href>" + Collection.toUtf8() +
	                       "</d:href><d:propstat><d:prop><d:resourcetype><d:collection/><card:addressbook/>"
	                       "</d:resourcetype></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
	for (auto it = mCards.begin(); it != mCards.end(); ++it)
		responses += cardResponse(it.key(), false);
	return {207, multistatus(responses), {{"Content-Type", "application/xml; charset=utf-8"}}};
}

FakeCarddavServer::Answer FakeCarddavServer::report(const FakeRequest &request) const {
	QStringList hrefs;
	QString match;
	readReport(request.body, hrefs, match);
	QByteArray responses;
	// The kind of report is found by searching the body for the element's name, so any namespace
	// prefix will do.
	if (request.body.contains("addressbook-multiget")) {
		for (const QString &href : hrefs)
			responses += cardResponse(nameOf(href), true);
	} else if (request.body.contains("addressbook-query")) {
		// A query without a text-match leaves match empty, which finds every card with an FN, IMPP
		// or TEL line.
		for (auto it = mCards.begin(); it != mCards.end(); ++it)
			if (cardMatches(it->vcard, match)) responses += cardResponse(it.key(), true);
	} else {
		return {400, {}, {}};
	}
	return {207, multistatus(responses), {{"Content-Type", "application/xml; charset=utf-8"}}};
}

FakeCarddavServer::Answer FakeCarddavServer::put(const FakeRequest &request) {
	const QString name = nameOf(request.path);
	// The collection itself and paths below a subfolder can't hold a card.
	if (name.isEmpty() || name.contains('/')) return {405, {}, {}};
	// Looked up before the card is stored, since the status at the end depends on it: 201 for a
	// new card, 204 for a replaced one.
	const bool exists = mCards.contains(name);
	// If-None-Match: * asks to create only, so an existing card is kept.
	if (request.header("If-None-Match") == "*" && exists) return {412, {}, {}};
	// If-Match asks to replace a known version; a card that has been removed fails it just like
	// one with another tag.
	if (request.hasHeader("If-Match") && (!exists || request.header("If-Match") != mCards[name].etag))
		return {412, {}, {}};
	mCards[name] = {request.body, nextEtag()};
	return {exists ? 204 : 201, {}, {{"ETag", mCards[name].etag}}};
}

FakeCarddavServer::Answer FakeCarddavServer::remove(const FakeRequest &request) {
	const QString name = nameOf(request.path);
	// This comes before the tag check, so deleting a missing card gives 404 even when If-Match is
	// sent.
	if (!mCards.contains(name)) return {404, {}, {}};
	if (request.hasHeader("If-Match") && request.header("If-Match") != mCards[name].etag) return {412, {}, {}};
	mCards.remove(name);
	return {204, {}, {}};
}

} // namespace orvelle::test
