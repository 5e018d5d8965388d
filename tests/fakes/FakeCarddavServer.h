// A CardDAV address book on loopback, for tests: one collection of vCards at "/dav/book/" served
// over HTTP/1.1 (or TLS with the test authority's certificate), with ETags on every card.
// PROPFIND (Depth 1) lists the cards; REPORT answers addressbook-multiget and addressbook-query
// (text-match "contains" on FN, IMPP and TEL, ignoring case); PUT honours If-None-Match: * and
// If-Match; DELETE honours If-Match; GET reads a card. Requests may have to authenticate (Basic or
// Digest, one realm, one user). A test scripts the next answer to a method (a status such as 401,
// 412 or 500, or a malformed multistatus), redirects a path elsewhere, lists a card under another
// address, and reads every request back.
#pragma once

#include "FakeExchange.h"

#include <QMap>
#include <QTcpServer>
#include <deque>

class QTcpSocket;

namespace orvelle::test {

class FakeCarddavServer : public QTcpServer {
	Q_OBJECT
public:
	enum class Auth { None, Basic, Digest };
	enum class Transport { Plain, Tls };

	explicit FakeCarddavServer(Transport transport = Transport::Plain, QObject *parent = nullptr);
	~FakeCarddavServer() override;

	// "http://127.0.0.1:<port>/dav/book/" (https with TLS).
	QString url() const;
	// The absolute URL of the card named name ("ann.vcf").
	QString cardUrl(const QString &name) const;

	void requireAuth(Auth auth, const QString &realm, const QString &user, const QString &password);

	// Cards as the server holds them, by name; each change gives the card a new ETag.
	void putCard(const QString &name, const QByteArray &vcard);
	void removeCard(const QString &name);
	QMap<QString, QByteArray> cards() const;
	QByteArray etag(const QString &name) const;

	// The next request of that method gets this status (with an empty body) instead.
	void failNext(const QByteArray &method, int status);
	// The next request of that method gets a 207 whose XML does not parse.
	void malformNext(const QByteArray &method);
	// Authenticated requests for a path under from get that redirection to the same rest of the
	// path under to (an absolute address, or a path of this server).
	void redirect(const QString &from, const QString &to, int status = 301);
	// The card is listed and reported under that address (absolute or relative) instead of its own path.
	void listAt(const QString &name, const QString &href);

	QList<FakeRequest> requests() const;
	// Recorded requests of that method (a REPORT's kind is in its body).
	QList<FakeRequest> requests(const QByteArray &method) const;
	void clearRequests();

protected:
	void incomingConnection(qintptr handle) override;

private:
	struct Card {
		QByteArray vcard;
		QByteArray etag;
	};
	struct Scripted {
		QByteArray method;
		int status = 0;
		bool malformed = false;
	};
	struct Answer {
		int status = 200;
		QByteArray body;
		HeaderList headers;
	};

	void serve(QTcpSocket *socket);
	Answer answer(const FakeRequest &request);
	bool authorized(const FakeRequest &request) const;
	Answer propfind() const;
	Answer report(const FakeRequest &request) const;
	Answer put(const FakeRequest &request);
	Answer remove(const FakeRequest &request);
	// The card name of a path inside the collection, "" for another path.
	QString nameOf(const QString &path) const;
	QByteArray nextEtag();
	static QByteArray multistatus(const QByteArray &responses);
	QByteArray cardResponse(const QString &name, bool withData) const;

	const Transport mTransport;
	Auth mAuth = Auth::None;
	QString mRealm;
	QString mUser;
	QString mPassword;
	QMap<QString, Card> mCards;
	int mVersion = 0;
	std::deque<Scripted> mScripted;
	QString mRedirectFrom;
	QString mRedirectTo;
	int mRedirectStatus = 0;
	QMap<QString, QString> mListedAt;
	QList<FakeRequest> mRequests;
};

} // namespace orvelle::test
