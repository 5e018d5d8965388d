/*
 * Runs the service's template calls against a fake CRM: the paged and searchable list, loading,
 * saving and deleting one template, and the sentence shown for each kind of failure. A test calls
 * the service, waits for it with waitIdle or a signal spy, then compares the service's properties
 * and the requests the server recorded. The list is answered by serveLibrary from three members
 * that are read at each request, so a test can change the library between two calls. A successful
 * save or delete loads the list again, which adds a GET after the request under test.
 */
#include "ChatServiceFixture.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QUuid>
#include <QtTest>

using namespace orvelle::test;

namespace {
// Built during static initialisation, so apiPath must not rely on globals of another source file,
// which may not exist yet.
const QString Path = FakeTovik7Account::apiPath("mobile/messaging/templates");
// Expected when there is no answer to judge by: the connection was dropped, or the call was
// refused before a request went out.
const QString NotConfirmed = "The result couldn't be confirmed. Refresh templates before trying again.";

// `n` is the position in the library, counted from 1: item(2) has the id "t2" and the title "Title
// 2".
QJsonObject item(int n) {
	return {{"id", QString("t%1").arg(n)}, {"title", QString("Title %1").arg(n)}, {"preview", "…"}};
}
} // namespace

// QObject has to stay the first base, as moc requires.
class Tovik7ServiceTemplatesTest : public QObject, ChatServiceFixture {
	Q_OBJECT

	// The CRM's library as pages of `limit`, out of `total` items (pagination left out when
	// withPagination is false).
	int mTotal = 3;
	// The server's own page size, which goes its own way from the limit the service asks for. With
	// 2, a library of three templates already fills two pages.
	int mLimit = 2;
	bool mWithPagination = true;

	void serveLibrary() {
		mServer->on("GET", Path, mAccount->authorized([this](const FakeRequest &request) {
			const int page = request.query.queryItemValue("page").toInt();
			// Pages count from 1. With a limit of 2 and a total of 3, page 1 gives n = 1 and 2,
			// page 2 gives n = 3 because qMin(4, 3) is 3, and page 3 would start at 5 and stay
			// empty.
			QJsonArray templates;
			for (int n = (page - 1) * mLimit + 1; n <= qMin(page * mLimit, mTotal); ++n)
				templates.append(item(n));
			// "can_update" is missing from the permissions, and the service has to read that as
			// not allowed.
			QJsonObject data{{"templates", templates},
			                 {"permissions", QJsonObject{{"can_create", true}, {"can_delete", true}}}};
			if (mWithPagination)
				data.insert("pagination", QJsonObject{{"page", page}, {"limit", mLimit}, {"total", mTotal}});
			return FakeReply::envelope(data);
		}));
	}
	// Keeps the order of the list and any duplicates, so comparing with it checks both.
	QStringList ids() const {
		QStringList list;
		for (const QVariant &entry : read("messageTemplates").toList())
			list << entry.toMap().value("id").toString();
		return list;
	}
	// Counts GET requests only, so a POST to the same path is left out. The oldest request comes
	// first, which the tests use when they index the list.
	QList<FakeRequest> pages() const {
		return mServer->requests("GET", Path);
	}
	// The flags alone are not enough, since the reply to a replaced search can still be open when
	// they are down. Once the open replies are gone as well, the request counts are final. On a
	// timeout the macro returns from this helper only: the failure is recorded, but the calling
	// test goes on.
	void waitIdle() {
		QTRY_VERIFY_WITH_TIMEOUT(!read("templatesLoading").toBool() && !read("templateBusy").toBool(), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(Tovik7ServiceTestAccess::replies(*mService).isEmpty(), waitLimit(5000));
	}
	void signIn() {
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
	}

private slots:
	void init() {
		startFixture();
		// One object of this class runs all the tests, so what an earlier test changed has to be
		// set back here.
		mTotal = 3;
		mLimit = 2;
		mWithPagination = true;
		signIn();
		serveLibrary();
	}
	void cleanup() {
		stopFixture();
	}

	void pagesAppendUntilTheTotal() {
		QSignalSpy changes(mService.get(), &Tovik7Service::templatesChanged);
		mService->refreshTemplates("  a b&c+d  ");
		QVERIFY(read("templatesLoading").toBool());
		// A second page is not asked for while the first one loads.
		mService->moreTemplates();
		waitIdle();
		// One request after everything has finished shows that the early moreTemplates was dropped
		// and not queued.
		QCOMPARE(pages().size(), 1);
		const QUrlQuery first = pages()[0].query;
		QCOMPARE(first.queryItemValue("page"), "1");
		// The service asks for 50, yet whether there is more is judged by the limit in the reply:
		// 1 × 2 is less than 3, while 1 × 50 would have ended the list here.
		QCOMPARE(first.queryItemValue("limit"), "50");
		// Full decoding is needed to compare the plain text. It shows that "&" did not start a new
		// parameter and that "+" did not turn into a blank.
		QCOMPARE(first.queryItemValue("search", QUrl::FullyDecoded), "a b&c+d");
		QCOMPARE(ids(), QStringList({"t1", "t2"}));
		QVERIFY(read("templateHasMore").toBool());
		QVERIFY(read("templatesCanCreate").toBool());
		QVERIFY(!read("templatesCanUpdate").toBool());
		QVERIFY(read("templatesCanDelete").toBool());
		// A lower bound only: the exact number of notifications is left open.
		QVERIFY(changes.size() >= 2);

		mService->moreTemplates();
		waitIdle();
		QCOMPARE(pages().size(), 2);
		QCOMPARE(pages()[1].query.queryItemValue("page"), "2");
		QCOMPARE(pages()[1].query.queryItemValue("search", QUrl::FullyDecoded), "a b&c+d");
		QCOMPARE(ids(), QStringList({"t1", "t2", "t3"}));
		QVERIFY(!read("templateHasMore").toBool()); // 2 × 2 ≥ 3
		mService->moreTemplates();
		QCOMPARE(pages().size(), 2);

		// A blank search asks for the first page again, without "search".
		mService->refreshTemplates("   ");
		// Compared without a wait: a new search empties the list at once and does not leave the
		// old entries until the answer comes.
		QCOMPARE(read("messageTemplates").toList().size(), 0);
		waitIdle();
		// Index 2 being the blank search also shows that the moreTemplates call at the end of the
		// list sent nothing.
		QVERIFY(!pages()[2].query.hasQueryItem("search"));
		QCOMPARE(ids(), QStringList({"t1", "t2"}));
	}

	void pageWithoutPaginationEndsTheList() {
		// The server has three templates and sends two. Without the pagination the service cannot
		// know of the third, so it has to take the list as complete.
		mWithPagination = false;
		mService->refreshTemplates();
		waitIdle();
		QCOMPARE(ids(), QStringList({"t1", "t2"}));
		QVERIFY(!read("templateHasMore").toBool());
		mService->moreTemplates();
		QCOMPARE(pages().size(), 1);
	}

	void olderSearchReplyChangesNothing() {
		// Keeps the first search unanswered, so that the second one, sent later, is answered
		// earlier.
		mServer->hold("GET", Path);
		mService->refreshTemplates("old");
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		// Makes the two answers differ: the new search gives "t1" alone.
		mTotal = 1;
		mService->refreshTemplates("new");
		QTRY_COMPARE_WITH_TIMEOUT(ids(), QStringList({"t1"}), waitLimit(5000));
		QVERIFY(!read("templatesLoading").toBool());
		// Raised again before the release, so that the old answer would bring "t1" and "t2" and
		// show up in the list if it were taken.
		mTotal = 3;
		mService->setProperty("templatesLoading", true); // would be cleared by a late reply
		QSignalSpy changes(mService.get(), &Tovik7Service::templatesChanged);
		mServer->release();
		// The old reply has to be over before the checks. Otherwise they could pass simply because
		// it had not arrived yet.
		QTRY_VERIFY_WITH_TIMEOUT(Tovik7ServiceTestAccess::replies(*mService).isEmpty(), waitLimit(5000));
		QCOMPARE(ids(), QStringList({"t1"}));
		QVERIFY(read("templatesLoading").toBool());
		QCOMPARE(changes.size(), 0);
	}

	void loadEncodesTheIdAndIgnoresCallsWhileBusy() {
		mServer->on("GET", Path + "/*",
		            FakeReply::envelope(
		                QJsonObject{{"template", QJsonObject{{"id", "a/b c"}, {"revision", "7"}, {"content", "Hi"}}}}));
		mServer->hold("GET", Path + "/*");
		QSignalSpy loaded(mService.get(), &Tovik7Service::templateLoaded);
		mService->loadTemplate("  a/b cé ");
		QVERIFY(read("templateBusy").toBool());
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		// The id is trimmed and then encoded as a single path segment: "/" becomes %2F and does
		// not split the path, the inner blank becomes %20, and "é" becomes its two UTF-8 bytes,
		// %C3%A9.
		QCOMPARE(mServer->requests().last().path, Path + "/a%2Fb%20c%C3%A9");

		QSignalSpy changes(mService.get(), &Tovik7Service::templatesChanged);
		// The load is still held, so the service is busy and the next three calls must neither
		// send nor announce anything. The count is compared after the release, which gives a stray
		// request time to arrive.
		const int sent = mServer->requests().size();
		mService->loadTemplate("other");
		mService->saveTemplate("", "", "Title", "Text");
		mService->deleteTemplate("t1", "1");
		QCOMPARE(changes.size(), 0);

		mServer->release();
		QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, waitLimit(5000));
		QCOMPARE(mServer->requests().size(), sent);
		QCOMPARE(loaded[0][0].toMap().value("revision").toString(), "7");
		QVERIFY(!read("templateBusy").toBool());
		QCOMPARE(read("templateError").toString(), "");
	}

	void saveChecksBeforeSending_data() {
		QTest::addColumn<QString>("id");
		QTest::addColumn<QString>("revision");
		QTest::addColumn<QString>("title");
		QTest::addColumn<QString>("content");
		// The error, or the method sent when empty.
		QTest::addColumn<QString>("error");
		QTest::addColumn<QByteArray>("method");
		// "é" is one QChar but two bytes in UTF-8: 128 of them make 256 bytes, 127 and an "x" make
		// 255. These titles are all shorter than 255 characters, so the two rows show that the
		// limit counts bytes.
		const QString twoByte(128, QChar(0xE9));
		QTest::newRow("blank title") << ""
		                             << ""
		                             << "  "
		                             << "Text"
		                             << "Enter a title and message." << QByteArray();
		QTest::newRow("blank content") << ""
		                               << ""
		                               << "Title"
		                               << " \n\t"
		                               << "Enter a title and message." << QByteArray();
		QTest::newRow("title 256 bytes") << ""
		                                 << "" << twoByte << "Text"
		                                 << "The title or message is too long." << QByteArray();
		// With its outer blanks this title has 257 bytes. It passes because it is measured after
		// trimming.
		QTest::newRow("title 255 bytes") << ""
		                                 << ""
		                                 << " " + twoByte.left(127) + "x "
		                                 << "Text"
		                                 << "" << QByteArray("POST");
		// The limit itself is still allowed: 10000 passes and 10001 does not.
		QTest::newRow("content 10001 bytes")
		    << ""
		    << ""
		    << "Title" << QString(10001, 'x') << "The title or message is too long." << QByteArray();
		QTest::newRow("content 10000 bytes") << ""
		                                     << ""
		                                     << "Title" << QString(10000, 'x') << "" << QByteArray("POST");
		// An id makes the call an update, and a revision of blanks counts as none.
		QTest::newRow("update without revision") << " t1 "
		                                         << "  "
		                                         << "Title"
		                                         << "Text"
		                                         << "Refresh this template before saving it." << QByteArray();
		// An id of blanks means a new template, whatever the revision says: the request is a POST
		// and its body has no revision.
		QTest::newRow("create ignores revision") << " "
		                                         << "9"
		                                         << "Title"
		                                         << " Text "
		                                         << "" << QByteArray("POST");
		QTest::newRow("update") << " t/1 "
		                        << " 12 "
		                        << " Title "
		                        << " Text "
		                        << "" << QByteArray("PATCH");
	}
	void saveChecksBeforeSending() {
		QFETCH(QString, id);
		QFETCH(QString, revision);
		QFETCH(QString, title);
		QFETCH(QString, content);
		QFETCH(QString, error);
		QFETCH(QByteArray, method);
		// Revision "13" is in none of the rows, so finding it in the signal proves that the
		// server's template is passed on and not the caller's arguments.
		const QJsonObject stored{{"id", "t1"}, {"revision", "13"}, {"title", "Title"}, {"content", content}};
		// One handler answers the save and the list request that follows it; the method tells them
		// apart.
		mServer->on("*", Path + "*", [stored](const FakeRequest &request) {
			return request.method == "GET" ? FakeReply::envelope(QJsonObject{{"templates", QJsonArray{}}})
			                               : FakeReply::envelope(QJsonObject{{"template", stored}});
		});
		QSignalSpy saved(mService.get(), &Tovik7Service::templateSaved);
		QSignalSpy changes(mService.get(), &Tovik7Service::templatesChanged);
		mService->saveTemplate(id, revision, title, content);
		if (!error.isEmpty()) {
			// The error is compared without a wait, as these checks must refuse within the call
			// and never raise the busy flag for good.
			QCOMPARE(read("templateError").toString(), error);
			QCOMPARE(changes.size(), 1);
			QVERIFY(!read("templateBusy").toBool());
			// Lets any open request finish first, so that an empty log means nothing was sent.
			QTRY_VERIFY_WITH_TIMEOUT(Tovik7ServiceTestAccess::replies(*mService).isEmpty(), waitLimit(5000));
			QVERIFY(mServer->requests().isEmpty());
			return;
		}
		QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, waitLimit(5000));
		QCOMPARE(saved[0][0].toMap().value("revision").toString(), "13");
		// Takes the first request and not the last, because the reload of the list may already
		// have been logged behind it.
		const FakeRequest request = mServer->requests().first();
		QCOMPARE(request.method, method);
		QCOMPARE(request.path, method == "PATCH" ? Path + "/t%2F1" : Path);
		const QJsonObject body = request.json();
		const QString requestId = body.value("requestId").toString();
		// 36 characters are a UUID with hyphens and without braces, which would make it 38. QUuid
		// turns text it cannot parse into a null id.
		QCOMPARE(requestId.size(), 36);
		QVERIFY(!QUuid(requestId).isNull());
		// The title is sent trimmed, the content exactly as typed: " Text " keeps both blanks.
		QCOMPARE(body.value("values").toObject().value("title").toString(), title.trimmed());
		QCOMPARE(body.value("values").toObject().value("content").toString(), content);
		if (method == "PATCH")
			QCOMPARE(body.value("revision"), QJsonValue(revision)); // a string, untrimmed
		else
			QVERIFY(!body.contains("revision"));
		// Then the list again, from its first page.
		QTRY_COMPARE_WITH_TIMEOUT(pages().size(), 1, waitLimit(5000));
		QCOMPARE(pages()[0].query.queryItemValue("page"), "1");
	}

	void everySaveHasItsOwnRequestId() {
		mServer->on("POST", Path, FakeReply::envelope(QJsonObject{{"template", item(1)}}));
		QStringList requestIds;
		// Both rounds pass the same values, so a different id can come only from the call itself.
		// Each round waits until the service is idle, since a save made while it is busy is
		// ignored.
		for (int attempt = 0; attempt < 2; ++attempt) {
			mService->saveTemplate("", "", "Title", "Same text");
			waitIdle();
			requestIds << mServer->requests("POST", Path).last().json().value("requestId").toString();
		}
		QVERIFY(requestIds[0] != requestIds[1]);
	}

	void deleteSendsTrimmedValuesThenReloads() {
		// The answer carries no data: a delete has to succeed on the envelope alone.
		mServer->on("DELETE", Path + "/*", FakeReply::envelope(QJsonValue()));
		// Both start with values that the checks below reject, so they pass only if the slot has
		// really run.
		bool loadingWhenDeleted = true;
		int pagesWhenDeleted = -1;
		// The state is caught inside the signal because the reload follows it: the deletion is
		// announced first, while nothing is loading and no page has been asked for.
		connect(mService.get(), &Tovik7Service::templateDeleted, this, [&](const QString &id) {
			QCOMPARE(id, "t 1");
			loadingWhenDeleted = read("templatesLoading").toBool();
			pagesWhenDeleted = int(pages().size());
		});
		QSignalSpy deleted(mService.get(), &Tovik7Service::templateDeleted);
		// A blank id or revision is refused without going busy. Had either call been sent, it
		// would be the first DELETE in the log and fail the path check below.
		mService->deleteTemplate("", "4");
		mService->deleteTemplate("t 1", " ");
		QVERIFY(!read("templateBusy").toBool());
		mService->deleteTemplate("  t 1 ", " 42 ");
		QTRY_COMPARE_WITH_TIMEOUT(deleted.size(), 1, waitLimit(5000));
		QVERIFY(!loadingWhenDeleted);
		QCOMPARE(pagesWhenDeleted, 0);
		const FakeRequest request = mServer->requests("DELETE", Path + "/*").first();
		QCOMPARE(request.path, Path + "/t%201");
		// Here the revision is trimmed, unlike in an update, which sends it as given.
		QCOMPARE(request.json().value("revision"), QJsonValue("42"));
		QVERIFY(!QUuid(request.json().value("requestId").toString()).isNull());
		QTRY_COMPARE_WITH_TIMEOUT(pages().size(), 1, waitLimit(5000));
		waitIdle();
		QCOMPARE(ids(), QStringList({"t1", "t2"}));
	}

	void failureSentences_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QByteArray>("body");
		QTest::addColumn<QString>("sentence");
		// Has neither a code nor a message, so the sentence has to follow from the status alone.
		const QByteArray noMessage = R"({"success":false})";
		QTest::newRow("401") << 401 << noMessage << "Your session expired. Sign in again to use templates.";
		QTest::newRow("access denied code") << 400 << QByteArray(R"({"error":{"code":"templates_access_denied"}})")
		                                    << "Templates aren't available for this account.";
		// A 403 without a code means no access. With a code, the code decides: a known one has its
		// own sentence, an unknown one shows the server's message or, without a message, the
		// general sentence.
		QTest::newRow("403 without code") << 403 << noMessage << "Templates aren't available for this account.";
		QTest::newRow("403 suspended") << 403 << QByteArray(R"({"error":{"code":"operations_suspended"}})")
		                               << "Template changes are temporarily unavailable.";
		QTest::newRow("403 other code with message")
		    << 403 << QByteArray(R"({"error":{"code":"quota","message":"Quota reached."}})") << "Quota reached.";
		// The code counts at the top level too: if it were overlooked, this row would get the
		// sentence of a 403 without a code.
		QTest::newRow("403 other code") << 403 << QByteArray(R"({"code":"quota"})")
		                                << "Templates are unavailable. Please try again.";
		QTest::newRow("409") << 409 << noMessage
		                     << "This template changed on another device. Refresh it and try again.";
		QTest::newRow("changed code top level") << 400 << QByteArray(R"({"code":"template_changed"})")
		                                        << "This template changed on another device. Refresh it and try again.";
		// The body cannot be parsed here, and the status still has to be enough.
		QTest::newRow("404") << 404 << QByteArray("not json") << "That template no longer exists. Refresh the list.";
		QTest::newRow("not found code") << 400 << QByteArray(R"({"error":{"code":"template_not_found"}})")
		                                << "That template no longer exists. Refresh the list.";
		QTest::newRow("422") << 422 << noMessage << "Check the template title and message, then try again.";
		QTest::newRow("429") << 429 << noMessage << "Too many template requests. Wait a moment and try again.";
		QTest::newRow("500 with message")
		    << 500 << QByteArray(R"({"error":{"message":"Down for repairs."}})") << "Down for repairs.";
		// A 2xx status is not enough for success: "success" set to false makes it a failure, and a
		// known code then picks the sentence as it does for an error status.
		QTest::newRow("2xx not successful") << 200 << noMessage << "Templates are unavailable. Please try again.";
		QTest::newRow("2xx not successful with code")
		    << 201 << QByteArray(R"({"success":false,"error":{"code":"invalid_template_value"}})")
		    << "Check the template title and message, then try again.";
		// Status 0 is this table's mark for a connection that is dropped without an answer.
		QTest::newRow("no answer") << 0 << QByteArray() << NotConfirmed;
	}
	void failureSentences() {
		QFETCH(int, status);
		QFETCH(QByteArray, body);
		QFETCH(QString, sentence);
		// Takes the place of the library answer that init installed for the same path.
		mServer->on("GET", Path, status ? FakeReply::raw(status, body, "application/json") : FakeReply::drop());
		mService->refreshTemplates();
		waitIdle();
		QCOMPARE(read("templateError").toString(), sentence);
		QVERIFY(read("messageTemplates").toList().isEmpty());
	}

	void signedOutUsesNoTemplates() {
		serveLibrary();
		mService->refreshTemplates();
		waitIdle();
		QCOMPARE(ids().size(), 2);
		// Raised by hand, as nothing is being loaded or saved at this point, to show that signing
		// out lowers it.
		mService->setProperty("templateBusy", true);
		QSignalSpy changes(mService.get(), &Tovik7Service::templatesChanged);
		mService->signOut();
		// The whole reset is announced once and not once for each property.
		QCOMPARE(changes.size(), 1);
		for (const char *flag :
		     {"templatesLoading", "templateBusy", "templateHasMore", "templatesCanCreate", "templatesCanDelete"})
			QVERIFY2(!read(flag).toBool(), flag);
		QVERIFY(read("messageTemplates").toList().isEmpty());

		// Taken after the sign-out, so that equality at the end shows the refused calls sent
		// nothing.
		const int sent = int(mServer->requests().size());
		mService->refreshTemplates("x");
		QCOMPARE(read("templateError").toString(), "Sign in to use templates.");
		QVERIFY(!read("templatesLoading").toBool());
		// Without a CRM base the web client refuses at once.
		QSignalSpy loaded(mService.get(), &Tovik7Service::templateLoaded);
		mService->loadTemplate("t1");
		QCOMPARE(read("templateError").toString(), NotConfirmed);
		// The busy flag must be down again after the refusal, or the save below would be ignored
		// as a call made while busy.
		QVERIFY(!read("templateBusy").toBool());
		mService->saveTemplate("", "", "Title", "Text");
		QCOMPARE(read("templateError").toString(), NotConfirmed);
		QCOMPARE(int(mServer->requests().size()), sent);
		QCOMPARE(loaded.size(), 0);
	}
};

// The moc output is included after the class because its Q_OBJECT is in this .cpp; the included
// name has to follow the name of the file.
ORVELLE_TEST(Tovik7ServiceTemplatesTest)
#include "Tovik7ServiceTemplatesTest.moc"
