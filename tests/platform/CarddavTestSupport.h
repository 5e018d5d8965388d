// What the CardDAV tests of the stand-in share: a core over a data folder, an address book at a
// server address, recorders of the book's, the core's, the log's and a search's callbacks, a wait
// that keeps the core iterating, a search of a directory, and readers of contacts and of the
// requests' XML and of the credentials a server received.
#pragma once

#include "../../platform/kestrova/src/carddav_sync.h"
#include "FakeExchange.h"
#include "PlatformTestHelpers.h"

#include "WaitLimit.h"
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <kestrova/kestrova.h>

#include <algorithm>

namespace platform_test {

// secrets: the directory secrets the core is handed before it starts; sink: where it hands them.
inline std::shared_ptr<kestrova::Core> makeCore(const QTemporaryDir &dir, const std::string &secrets = {},
                                                std::function<void(const std::string &)> sink = {}) {
	kestrova::Factory::get()->setDataDir(dir.path().toStdString());
	auto core = kestrova::Factory::get()->createCore(dir.filePath("rc").toStdString(), "", nullptr);
	core->setDirectorySecrets(secrets);
	core->setDirectorySecretsSink(std::move(sink));
	core->start();
	core->iterate();
	return core;
}

inline std::shared_ptr<kestrova::FriendList> addBook(const std::shared_ptr<kestrova::Core> &core, const QString &name,
                                                     const QString &url) {
	auto book = core->createFriendList();
	book->setDisplayName(name.toStdString());
	book->setType(kestrova::FriendList::Type::CardDAV);
	book->setUri(url.toStdString());
	core->addFriendList(book);
	return book;
}

// "<status> <message>" of each report.
class SyncStatusRecorder : public kestrova::FriendListListener {
public:
	void onSyncStatusChanged(const std::shared_ptr<kestrova::FriendList> &, int status,
	                         const std::string &message) override {
		seen << QString("%1 %2").arg(status).arg(QString::fromStdString(message));
	}
	QStringList seen;
};

// "<realm> <domain> <method>" of each request for credentials.
class AuthRequestRecorder : public kestrova::CoreListener {
public:
	void onAuthenticationRequested(const CorePtr &, const std::shared_ptr<kestrova::AuthInfo> &info,
	                               kestrova::AuthMethod method) override {
		requests << QString::fromStdString(info->getRealm() + " " + info->getDomain() + " ") +
		                (method == kestrova::AuthMethod::HttpDigest ? "HttpDigest" : "Basic");
	}
	QStringList requests;
};

class SearchRecorder : public kestrova::MagicSearchListener {
public:
	void onSearchResultsReceived(const std::shared_ptr<kestrova::MagicSearch> &) override {
		++count;
	}
	int count = 0;
};

// Iterates the core (and serves the loopback servers) until done() holds; false after two minutes.
template <typename Done> bool settle(kestrova::Core &core, Done done) {
	// Generous: a 33 MB answer under the sanitizers on a loaded machine takes tens of seconds.
	QDeadlineTimer deadline(orvelle::test::waitLimit(120000));
	while (!deadline.hasExpired()) {
		core.iterate();
		if (done()) return true;
		QTest::qWait(5);
	}
	return false;
}

// Searches the CardDAV directory at that address, added to the core for it, and waits for the
// results.
inline std::list<std::shared_ptr<kestrova::SearchResult>> searchDirectory(kestrova::Core &core, const QString &url,
                                                                          const QString &text) {
	auto directory = std::make_shared<kestrova::RemoteContactDirectory>(kestrova::RemoteContactDirectory::Type::CardDav,
	                                                                    url.toStdString());
	directory->setDelay(0);
	core.addRemoteContactDirectory(directory);
	auto search = core.createMagicSearch();
	auto done = std::make_shared<SearchRecorder>();
	search->addListener(done);
	search->getContactsListAsync(text.toStdString(), "", int(kestrova::MagicSearch::Source::RemoteCardDAV),
	                             kestrova::MagicSearch::Aggregation::Friend);
	const bool answered = settle(core, [&] { return done->count > 0; });
	core.removeRemoteContactDirectory(directory);
	return answered ? search->getLastSearch() : std::list<std::shared_ptr<kestrova::SearchResult>>();
}

// Synchronises the book and waits for its end: the reports it gave.
inline QStringList synchronize(kestrova::Core &core, const std::shared_ptr<kestrova::FriendList> &book,
                               SyncStatusRecorder &recorder) {
	recorder.seen.clear();
	book->synchronizeFriendsFromServer();
	settle(core, [&] {
		return std::any_of(recorder.seen.begin(), recorder.seen.end(),
		                   [](const QString &status) { return !status.startsWith("0 "); });
	});
	return recorder.seen;
}

// The names of the book's contacts, sorted.
inline QStringList names(const std::shared_ptr<kestrova::FriendList> &book) {
	QStringList result;
	for (const auto &contact : book->getFriends())
		result << QString::fromStdString(contact->getName());
	result.sort();
	return result;
}

// The version of its card the contact holds ("" while it is not on the server).
inline std::string etagOf(const std::shared_ptr<kestrova::Friend> &contact) {
	return kestrova::detail::remoteCardOf(contact).etag;
}

// "<number>/<label>" of each number.
inline QStringList numbers(const std::shared_ptr<kestrova::Friend> &contact) {
	QStringList result;
	if (!contact) return result;
	for (const auto &number : contact->getPhoneNumbersWithLabel())
		result << QString::fromStdString(number->getPhoneNumber() + "/" + number->getLabel());
	return result;
}

// The text of the elements with that local name in an XML body (empty when it does not parse).
inline QStringList xmlTexts(const QByteArray &body, const QString &element) {
	QStringList texts;
	QXmlStreamReader xml(body);
	while (!xml.atEnd()) {
		xml.readNext();
		if (xml.isStartElement() && xml.name() == element) texts << xml.readElementText();
	}
	return xml.hasError() ? QStringList() : texts;
}

inline QStringList reportedHrefs(const orvelle::test::FakeRequest &request) {
	return xmlTexts(request.body, "href");
}

inline QString textMatch(const QByteArray &body) {
	return xmlTexts(body, "text-match").value(0);
}

// "user:password" of each Basic answer and "digest <user>" of each Digest one that a server
// received, once each.
template <typename Server> QStringList credentialsSeen(const Server &server) {
	static const QRegularExpression digestUser(QStringLiteral("username=\"([^\"]*)\""));
	QStringList seen;
	for (const auto &request : server.requests()) {
		const QByteArray header = request.header("Authorization");
		if (header.startsWith("Basic "))
			seen << QString::fromUtf8(QByteArray::fromBase64(header.mid(6)));
		else if (header.startsWith("Digest "))
			seen << "digest " + digestUser.match(QString::fromUtf8(header)).captured(1);
		else if (!header.isEmpty())
			seen << QString::fromUtf8(header);
	}
	seen.removeDuplicates();
	return seen;
}

} // namespace platform_test
