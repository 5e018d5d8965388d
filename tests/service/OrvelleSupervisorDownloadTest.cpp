#include "FakeAssistant.h"
#include "FakeAssistantStore.h"
#include "FakeDemoMedia.h"
#include "FakeTovik7Account.h"
#include "FullDisk.h"
#include "MemoryKeychain.h"
#include "SanitizerSlowdown.h"
#include "SaveTargets.h"
#include "ServiceTestSupport.h"
#include "TestRegistry.h"

#include "service/OrvelleMediaPoster.h"
#include "service/OrvelleSupervisor.h"
#include "service/OrvelleSupervisorTransfer.h"
#include "service/OrvelleWebHostCheck.h"
#include "tool/file/ChosenFileWriter.h"
#include "tool/providers/ImageProvider.h"

#include "WaitLimit.h"
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

using namespace orvelle::test;

namespace {
const QString Conversation = "6e1c1a2b-3c4d-4e5f-8a6b-7c8d9e0f1a2b";
const QString Attachment = "0b6a3c1e-5d2f-4a7b-9c8d-1e2f3a4b5c6d";
// A web host of the links' own, outside the service.
const QString Media = "https://media.elsewhere.example";
const QString Hex32 = "0123456789abcdef0123456789abcdef";
// A fetch through the fake's tunnel and TLS, and the page's picture decoded after it.
constexpr int FetchWaitMs = 20000;
const char CannotOpen[] = "This attachment cannot be opened safely.";
const char AnotherFile[] = "Another file is downloading. Cancel it before opening a different preview.";
const char NotPreviewable[] = "This media address cannot be previewed.";
const char Unavailable[] = "This attachment is unavailable. Try again.";
const char TooLarge[] = "This file is too large for a preview. Use Save as instead.";
const char LinkFailed[] = "This link could not be previewed. Open the website, or try again.";
const char NotCompleted[] = "The attachment download was not completed. Try again.";
const QFileDevice::Permissions OwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;

QVariantMap stored(const QString &id, const QString &name, qint64 size = 0, const QString &kind = {}) {
	return {{"id", id}, {"name", name}, {"size", size}, {"kind", kind}};
}

QVariantMap web(const QString &url, const QString &kind = {}, qint64 size = 0) {
	return {{"url", url}, {"kind", kind}, {"size", size}};
}

QByteArray bytesOf(int size, char fill = 'x') {
	return QByteArray(size, fill);
}

// A short MP4 file as far as a sniffer reads it: its file type box, then 38 bytes.
QByteArray mp4Bytes() {
	return QByteArray("\0\0\0\x18"
	                  "ftypisom",
	                  12) +
	       bytesOf(38);
}

QString sha256(const QString &key) {
	return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// One Assistant message in a transcript of its own, on a page that is shown; with the composer
// under it, where the page tells what became of a download.
const char Page[] = R"(
import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Kestrova

Window {
	width: 760
	height: 1000
	visible: true
	property alias service: shownPage.service
	property alias message: shownPage.message
	property alias withComposer: composer.active

	Item {
		id: shownPage
		anchors.fill: parent
		property var service
		property var message
		property var cards: ({})
		property string userDownload: ""
		function plainBody(text) { return text }
		function showPreview(file) {}
		function saveFile(file) {}
		function openReport(id) {}

		ColumnLayout {
			anchors.fill: parent
			spacing: 0
			ListView {
				id: transcript
				Layout.fillWidth: true
				Layout.fillHeight: true
				model: shownPage.message ? 1 : 0
				delegate: OrvelleAssistantMessage {
					message: shownPage.message
					page: shownPage
					list: transcript
				}
			}
			Loader {
				id: composer
				active: false
				Layout.fillWidth: true
				sourceComponent: OrvelleAssistantComposer {
					service: shownPage.service
				}
			}
		}
	}
}
)";

// The list's rows are no children of its objects, only of its items.
QQuickItem *itemNamed(QQuickItem *from, const QString &name) {
	if (!from) return nullptr;
	if (from->objectName() == name) return from;
	for (QQuickItem *child : from->childItems())
		if (QQuickItem *found = itemNamed(child, name)) return found;
	return nullptr;
}

using Setup = std::function<void(FakeTovik7Server &, FakeAssistant &, FakeAssistantStore &)>;

// What the test's resolver answers for each name, in turn (the last answer stays); a name it does
// not know does not resolve. The addresses outside the private ranges are ones for documentation,
// never routed: the connections go through the fake's tunnel and nowhere else.
QList<QHostAddress> addresses(std::initializer_list<const char *> texts) {
	QList<QHostAddress> result;
	for (const char *text : texts)
		result << QHostAddress(QString::fromLatin1(text));
	return result;
}
const QHash<QString, QList<QList<QHostAddress>>> &answers() {
	static const QHash<QString, QList<QList<QHostAddress>>> Answers{
	    {"media.elsewhere.example", {addresses({"203.0.113.7"})}},
	    {"collector.example.net", {addresses({"203.0.113.9"})}},
	    {"collector.elsewhere.example", {addresses({"203.0.113.9"})}},
	    {"127.0.0.1.nip.io", {addresses({"127.0.0.1"})}},
	    {"router.lan.example", {addresses({"192.168.1.1"})}},
	    {"metadata.elsewhere.example", {addresses({"64:ff9b::a9fe:a9fe"})}},
	    {"mixed.elsewhere.example", {addresses({"203.0.113.7", "10.0.0.1"})}},
	    // Public at the first lookup, loopback at every later one.
	    {"rebound.elsewhere.example", {addresses({"203.0.113.20"}), addresses({"127.0.0.1"})}}};
	return Answers;
}
} // namespace

Q_DECLARE_METATYPE(Setup)

// Stands in for the desktop's default application: records the local files it is asked to open.
class FileOpener : public QObject {
	Q_OBJECT
public:
	QList<QUrl> opened;
	FileOpener() {
		QDesktopServices::setUrlHandler("file", this, "open");
	}
	~FileOpener() override {
		QDesktopServices::unsetUrlHandler("file");
	}
public slots:
	void open(const QUrl &url) {
		opened << url;
	}
};

// The download side of the Assistant's attachments against the fake service, its object store
// and a web host of its own: previews, downloads, their checks and failures, one fetch at a time,
// the preview folder's caps and the poster frames of videos.
class OrvelleSupervisorDownloadTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	std::unique_ptr<FakeTovik7Server> mServer;
	std::unique_ptr<FakeTovik7Account> mAccount;
	std::unique_ptr<FakeAssistant> mAssistant;
	std::unique_ptr<FakeAssistantStore> mStore;
	std::unique_ptr<MemoryKeychain> mKeychain;
	std::unique_ptr<Tovik7Service> mService;
	std::unique_ptr<FileOpener> mOpener;
	// The names the transfer looked up, in order.
	QStringList mLookups;

	OrvelleSupervisor *supervisor() const {
		return qobject_cast<OrvelleSupervisor *>(mService->getSupervisor());
	}
	OrvelleSupervisorTransfer *transfer() const {
		return supervisor()->transfer();
	}
	QString downloading() const {
		return transfer()->property("downloading").toString();
	}
	QString mediaError() const {
		return transfer()->property("mediaError").toString();
	}
	QVariantMap previews() const {
		return transfer()->property("previews").toMap();
	}
	QString previewPath(const QString &key) const {
		return QUrl(previews().value(key).toString()).toLocalFile();
	}
	// Signed in, the conversation open: the transfer is bound to it.
	void bind() {
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->setProperty("lineIdentity", mAccount->sipIdentity);
		QTRY_VERIFY2_WITH_TIMEOUT(supervisor()->isLoaded(), qPrintable(supervisor()->getError()), waitLimit(5000));
		supervisor()->allowAI(true);
		supervisor()->setProperty("conversationId", Conversation);
		supervisor()->setProperty("conversationReady", true);
		QTRY_VERIFY_WITH_TIMEOUT(transfer()->isEnabled(), waitLimit(5000));
	}
	// The connections made to a host outside the service's API: the object store's and the web hosts'.
	QStringList webTunnels() const {
		const QString api = FakeTovik7Account::apiBase().section('/', 2, 2);
		QStringList tunnels;
		for (const QString &tunnel : mServer->tunnels())
			if (tunnel.section(':', 0, -2) != api) tunnels << tunnel;
		return tunnels;
	}
	// Requests that fetch a file: the object store's and the web host's.
	int fetches() const {
		int count = 0;
		for (const FakeRequest &request : mServer->requests())
			if (request.method == "GET" && request.host != FakeTovik7Account::apiBase().section('/', 2, 2)) ++count;
		return count;
	}
	void serveWeb(const QString &path, const FakeReply &reply) {
		mServer->on("GET", path, reply);
	}
	// Every file under the account's media folder (previews, posters, partial files).
	QStringList mediaFiles() const {
		QStringList files;
		QDirIterator it(transfer()->getMediaDirectory(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
		while (it.hasNext())
			files << it.next();
		return files;
	}
	// Previews one item, as the user asks for it or as a tile on screen does, and waits for its end.
	void preview(const QVariantMap &item, bool asked = true) {
		transfer()->previewFile(item, asked);
		QTRY_COMPARE_WITH_TIMEOUT(downloading(), QString(), waitLimit(20000));
	}

	// The page of one Assistant reply, with the program's pictures.
	static std::unique_ptr<QQuickWindow> replyPage(QQmlEngine &engine) {
		engine.addImportPath("qrc:/qt/qml");
		engine.addImageProvider(ImageProvider::ProviderId, new ImageProvider());
		QQmlComponent component(&engine);
		component.setData(Page, QUrl("qrc:/tests/AssistantReply.qml"));
		std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
		if (!window) qWarning().noquote() << component.errorString();
		return window;
	}

private slots:
	void init() {
		mServer = std::make_unique<FakeTovik7Server>();
		mAccount = std::make_unique<FakeTovik7Account>(*mServer);
		mAssistant = std::make_unique<FakeAssistant>(*mServer, *mAccount);
		mStore = std::make_unique<FakeAssistantStore>(*mServer, *mAssistant);
		mKeychain = std::make_unique<MemoryKeychain>();
		mService = std::make_unique<Tovik7Service>();
		mOpener = std::make_unique<FileOpener>();
		Tovik7ServiceTestAccess::setKeychain(*mService, mKeychain->backend());
		bind();
		// No launcher of the desktop's: Qt's opener, which the test's handler answers, decides.
		transfer()->getOpener().setLaunchers({});
		mLookups.clear();
		transfer()->setResolver(
		    [this](const QString &host, const std::function<void(const QList<QHostAddress> &)> &done) {
			    const int asked = int(mLookups.count(host));
			    mLookups << host;
			    const QList<QList<QHostAddress>> given = answers().value(host);
			    done(given.isEmpty() ? QList<QHostAddress>() : given.value(qMin(asked, int(given.size()) - 1)));
		    });
		mServer->clearRequests();
	}
	void cleanup() {
		const QString media = transfer()->getMediaDirectory();
		mService.reset();
		if (!media.isEmpty()) QDir(media).removeRecursively();
		mOpener.reset();
		mKeychain.reset();
		mStore.reset();
		mAssistant.reset();
		mAccount.reset();
		mServer.reset();
	}

	// A stored attachment, previewed with no click: the signed link, then the file, owner-only and
	// named by its key's digest; a second preview is served from the folder until its file goes; a
	// download fetches again and opens the file.
	void storedAttachment() {
		const QByteArray content = bytesOf(300, 'p');
		mStore->serve(Attachment, content, "image/png");
		const QVariantMap item = stored(Attachment, "Photo.PNG", content.size());
		preview(item, false);
		QCOMPARE(mediaError(), QString());
		const QJsonObject asked{{"action", "download"}, {"id", Attachment}, {"conversationId", Conversation}};
		QCOMPARE(mAssistant->transportBodies("download"), QList<QJsonObject>{asked});
		const QString path = previewPath(Attachment);
		QCOMPARE(QFileInfo(path).fileName(), sha256(Attachment) + ".png");
		QFile file(path);
		QVERIFY(file.open(QIODevice::ReadOnly));
		QCOMPARE(file.readAll(), content);
		QCOMPARE(QFileInfo(path).permissions(), OwnerOnly);
		QCOMPARE(QFileInfo(QFileInfo(path).path()).permissions() & 0x0077, QFileDevice::Permissions());
		QCOMPARE(transfer()->property("mediaKinds").toMap().value(Attachment).toString(), "image");
		QCOMPARE(transfer()->property("downloadProgress").toDouble(), 1.0);

		transfer()->previewFile(item);
		QCOMPARE(downloading(), QString());
		QCOMPARE(mAssistant->transportBodies("download").size(), 1);
		QCOMPARE(fetches(), 1);

		QVERIFY(QFile::remove(path));
		preview(item);
		QCOMPARE(fetches(), 2);
		QVERIFY(QFileInfo::exists(path));

		transfer()->downloadFile(item);
		QTRY_COMPARE_WITH_TIMEOUT(mOpener->opened, QList<QUrl>{QUrl::fromLocalFile(path)}, waitLimit(5000));
		QCOMPARE(fetches(), 3);
	}

	void refused_data() {
		QTest::addColumn<QVariantMap>("item");
		QTest::addColumn<bool>("isPreview");
		QTest::addColumn<QUrl>("destination");
		QTest::addColumn<QString>("message");
		const QUrl none;
		QTest::newRow("no key") << QVariantMap{{"name", "a.png"}} << true << none << CannotOpen;
		QTest::newRow("not an attachment id") << stored("../../etc/passwd", "a.png") << true << none << CannotOpen;
		QTest::newRow("type outside the table") << stored(Attachment, "setup.exe") << true << none << CannotOpen;
		QTest::newRow("destination not a file")
		    << stored(Attachment, "a.png") << false << QUrl("https://elsewhere.example/a.png") << CannotOpen;
		// Local names (never looked up), local addresses, and names that resolve to one.
		for (const char *host : {"localhost",
		                         "x.local",
		                         "foo.localhost",
		                         "intranet",
		                         "10.0.0.5",
		                         "169.254.1.1",
		                         "224.0.0.1",
		                         "0.0.0.0",
		                         "[::ffff:10.0.0.1]",
		                         "127.0.0.1",
		                         "100.64.0.1",
		                         "[::1]",
		                         "[::]",
		                         "[fd00::1]",
		                         "192.168.1.1",
		                         "172.16.0.1",
		                         "[64:ff9b::7f00:1]",
		                         "[2002:7f00:1::]",
		                         "127.0.0.1.nip.io",
		                         "router.lan.example",
		                         "metadata.elsewhere.example",
		                         "mixed.elsewhere.example",
		                         "127.0.0.1.",
		                         "0x7f000001",
		                         "[::ffff:7f00:1]"})
			QTest::newRow(host) << web(QString("https://%1/a.png").arg(host)) << true << none << NotPreviewable;
		QTest::newRow("name that does not resolve")
		    << web("https://gone.elsewhere.example/a.png") << true << none << LinkFailed;
		QTest::newRow("download to a local address") << web("https://router.lan.example/a.png") << false
		                                             << QUrl::fromLocalFile(mDir.filePath("a.png")) << NotPreviewable;
		QTest::newRow("plain http") << web("http://media.elsewhere.example/a.png") << true << none << NotPreviewable;
		QTest::newRow("image over the preview limit")
		    << web(Media + "/big.png", "image", OrvelleSupervisorTransfer::ImagePreviewBytes + 1) << true << none
		    << TooLarge;
		QTest::newRow("over the download limit") << web(Media + "/big.mp4", "video", 500000001) << false
		                                         << QUrl::fromLocalFile(mDir.filePath("big.mp4")) << TooLarge;
	}
	// Refused before any connection, with the reason, even when the user asked; a local name is
	// not even looked up.
	void refused() {
		QFETCH(QVariantMap, item);
		QFETCH(bool, isPreview);
		QFETCH(QUrl, destination);
		QFETCH(QString, message);
		if (isPreview)
			transfer()->previewFile(item, true);
		else
			transfer()->downloadFile(item, destination);
		QCOMPARE(mediaError(), message);
		QCOMPARE(downloading(), QString());
		QCOMPARE(mAssistant->transportBodies("download").size(), 0);
		QCOMPARE(fetches(), 0);
		QCOMPARE(webTunnels(), QStringList());
		QCOMPARE(mediaFiles(), QStringList());
		const QString host = QUrl(item.value("url").toString()).host();
		if (OrvelleWebHostCheck::localName(host)) QCOMPARE(mLookups, QStringList());
	}

	// A reply's picture on a host of its text's choosing: shown, nothing is fetched nor looked up
	// until the user asks; then the one address the name was judged by is contacted.
	void unaskedLink() {
		const QVariantMap item =
		    web("https://collector.example.net/c.png?owner=alice%40acme.example&deal=42k", "image");
		transfer()->previewFile(item);
		QCOMPARE(mediaError(), NotPreviewable);
		QCOMPARE(downloading(), QString());
		QCOMPARE(mLookups, QStringList());
		QCOMPARE(webTunnels(), QStringList());

		transfer()->previewFile(item, true);
		QCOMPARE(mLookups, QStringList{"collector.example.net"});
		QTRY_COMPARE_WITH_TIMEOUT(downloading(), QString(), waitLimit(FetchWaitMs));
		QCOMPARE(webTunnels(), QStringList{"203.0.113.9:443"});
		// The fake's certificate does not name that host: the check of its name held.
		QCOMPARE(mediaError(), LinkFailed);
	}

	// The service's own media is fetched by itself, from its host, under its canonical address.
	void serviceMedia() {
		serveWeb("/editor/studio/public-media/*", FakeReply::raw(200, bytesOf(90), "image/png"));
		const QString url = "https://media.tovik7.example/s/" + Hex32;
		transfer()->previewFile(web(url, "media"));
		QTRY_COMPARE_WITH_TIMEOUT(downloading(), QString(), waitLimit(FetchWaitMs));
		QCOMPARE(mediaError(), QString());
		QCOMPARE(QFileInfo(previewPath(url)).size(), 90);
		QCOMPARE(webTunnels(), QStringList{"media.tovik7.example:443"});
		QCOMPARE(mServer->count("GET", "/editor/studio/public-media/" + Hex32), 1);
		QCOMPARE(mLookups, QStringList());
	}

	// The fetch connects to the address the name was judged by and asks for the name there: a
	// name that resolves elsewhere afterwards does not move it, and is judged anew next time.
	void pinnedToJudgedAddress() {
		serveWeb("/files/*", FakeReply::raw(200, bytesOf(70), "image/png"));
		const QString first = "https://rebound.elsewhere.example/files/a.png";
		preview(web(first));
		QCOMPARE(mediaError(), QString());
		QCOMPARE(QFileInfo(previewPath(first)).size(), 70);
		QCOMPARE(webTunnels(), QStringList{"203.0.113.20:443"});
		const QList<FakeRequest> asked = mServer->requests("GET", "/files/a.png");
		QCOMPARE(asked.size(), 1);
		QCOMPARE(asked.first().header("Host"), QByteArray("rebound.elsewhere.example"));
		QCOMPARE(mLookups, QStringList{"rebound.elsewhere.example"});

		preview(web("https://rebound.elsewhere.example/files/b.png"));
		QCOMPARE(mediaError(), NotPreviewable);
		QCOMPARE(mLookups.size(), 2);
		QCOMPARE(webTunnels(), QStringList{"203.0.113.20:443"});
		QCOMPARE(mServer->count("GET", "/files/b.png"), 0);
	}

	// A reply as the page shows it, over this transfer: the service's own media shows by itself;
	// a picture on a host that the reply's text names says where it is and waits, that host
	// neither looked up nor contacted and the reply's query sent nowhere, until the user's Load.
	void replyOnThePage() {
		const QString outside = "https://collector.elsewhere.example/c.png?owner=alice%40acme.example&deal=42k";
		const QString shared = "https://media.tovik7.example/s/" + Hex32;
		mServer->on("GET", "/editor/studio/public-media/*",
		            FakeReply::raw(200, FakeDemoMedia::png(FakeDemoMedia::Scene::Flowers), "image/png"));
		mServer->on("GET", "/c.png", FakeReply::raw(200, FakeDemoMedia::png(FakeDemoMedia::Scene::Cake), "image/png"));
		QQmlEngine engine;
		const std::unique_ptr<QQuickWindow> window = replyPage(engine);
		QVERIFY(window);
		window->setProperty("service", QVariant::fromValue<QObject *>(supervisor()));
		QVERIFY(QTest::qWaitForWindowExposed(window.get(), waitLimit(5000)));
		const auto inTile = [&window](const QString &url, const QString &name) {
			return itemNamed(itemNamed(window->contentItem(), "assistantMedia-" + url), name);
		};
		const auto imageStatus = [](QQuickItem *image) { return image ? image->property("status").toInt() : -1; };
		// Cyrillic letters that read "apple.com": the prompt names the host the network reaches.
		const QString lookalike = QString::fromUtf8("https://аррӏе.com/logo.png");
		const QString text =
		    "The chart: ![chart](" + outside + ")\n\nThe shared picture: " + shared + "\n\n![logo](" + lookalike + ")";
		window->setProperty("message", QVariantMap{{"id", "reply-1"}, {"role", "assistant"}, {"text", text}});

		QTRY_COMPARE_WITH_TIMEOUT(imageStatus(inTile(shared, "assistantInlineImage")), 1,
		                          waitLimit(FetchWaitMs)); // Image.Ready
		QCOMPARE(mServer->count("GET", "/editor/studio/public-media/" + Hex32), 1);
		QQuickItem *prompt = inTile(outside, "assistantMediaLoadPrompt");
		QVERIFY(prompt && prompt->isVisible());
		QCOMPARE(inTile(outside, "assistantMediaSource")->property("text").toString(),
		         "Image from collector.elsewhere.example");
		QCOMPARE(inTile(lookalike, "assistantMediaSource")->property("text").toString(),
		         "Image from xn--80ak6aa92e.com");
		QVERIFY(!inTile(outside, "assistantMediaVisual")->isVisible());
		QCOMPARE(mLookups, QStringList());
		QCOMPARE(webTunnels(), QStringList{"media.tovik7.example:443"});
		QCOMPARE(mServer->count("GET", "/c.png"), 0);

		QQuickItem *load = inTile(outside, "assistantLoadMedia");
		QVERIFY(load && load->isVisible());
		QTest::mouseClick(window.get(), Qt::LeftButton, {},
		                  load->mapToScene(QPointF(load->width() / 2, load->height() / 2)).toPoint());
		QTRY_COMPARE_WITH_TIMEOUT(imageStatus(inTile(outside, "assistantInlineImage")), 1, waitLimit(FetchWaitMs));
		QVERIFY(!prompt->isVisible());
		QCOMPARE(mLookups, QStringList{"collector.elsewhere.example"});
		QCOMPARE(webTunnels(), (QStringList{"media.tovik7.example:443", "203.0.113.9:443"}));
		const QList<FakeRequest> asked = mServer->requests("GET", "/c.png");
		QCOMPARE(asked.size(), 1);
		QCOMPARE(asked.first().query.queryItemValue("owner", QUrl::FullyDecoded), "alice@acme.example");
	}

	// An image too large to preview is still saved where the user asks.
	void largeImageDownload() {
		const qint64 size = OrvelleSupervisorTransfer::ImagePreviewBytes + 1;
		serveWeb("/big.png", FakeReply::raw(200, bytesOf(size), "image/png"));
		const QVariantMap item = web(Media + "/big.png", "image", size);
		transfer()->previewFile(item, true);
		QCOMPARE(mediaError(), TooLarge);
		const QString target = mDir.filePath("big.png");
		transfer()->downloadFile(item, QUrl::fromLocalFile(target));
		// 25 MB through the fake's TLS and tunnel: long work, longer still in a sanitized build.
		QTRY_COMPARE_WITH_TIMEOUT(downloading(), QString(), waitLimit(30000));
		QCOMPARE(mediaError(), QString());
		QCOMPARE(QFileInfo(target).size(), size);
		QCOMPARE(QFileInfo(target).permissions(), OwnerOnly);
		QVERIFY(mOpener->opened.isEmpty());
		QFile::remove(target);
	}

	// Where the user chose: never through a link, and over what is there only when agreed.
	void saveWhereChosen_data() {
		saveTargetRows();
	}
	void saveWhereChosen() {
		const SaveRow row = saveTargetRow();
		const QByteArray content = bytesOf(80, 's');
		serveWeb("/files/a.png", FakeReply::raw(200, content, "image/png"));
		const SaveTarget target(row.at);
		transfer()->downloadFile(web(Media + "/files/a.png", "image"), target.url(), row.replace);
		QTRY_COMPARE_WITH_TIMEOUT(downloading(), QString(), waitLimit(FetchWaitMs));
		target.verify(row.saved, content);
		QCOMPARE(mediaError(), row.told({}, "The attachment could not be saved at this location."));
		QVERIFY(mOpener->opened.isEmpty());
	}

	// A file written at the chosen name while the download runs is kept, and the save says so.
	void nameTakenWhileDownloading() {
		serveWeb("/files/a.png", FakeReply::raw(200, bytesOf(80), "image/png"));
		mServer->hold("GET", "/files/*");
		const SaveTarget target(AtName::Nothing);
		transfer()->downloadFile(web(Media + "/files/a.png", "image"), target.url(), false);
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		SaveTarget::write(target.path(), "theirs");
		mServer->release();
		QTRY_COMPARE_WITH_TIMEOUT(downloading(), QString(), waitLimit(FetchWaitMs));
		QCOMPARE(mediaError(), QString(ChosenFileWriter::TakenText));
		QCOMPARE(SaveTarget::read(target.path()), QByteArray("theirs"));
	}

	void failures_data() {
		QTest::addColumn<QVariantMap>("item");
		QTest::addColumn<Setup>("setup");
		QTest::addColumn<QString>("message");
		const auto served = [](const FakeReply &reply) {
			return Setup([reply](FakeTovik7Server &server, FakeAssistant &, FakeAssistantStore &) {
				server.on("GET", "/files/*", reply);
			});
		};
		const QByteArray png = bytesOf(100);
		QTest::newRow("html page") << web(Media + "/files/page")
		                           << served(FakeReply::raw(200, "<html></html>", "text/html")) << LinkFailed;
		QTest::newRow("redirect") << web(Media + "/files/a.png")
		                          << served(FakeReply::redirect((Media + "/files/b.png").toLatin1())) << LinkFailed;
		QTest::newRow("image as video") << web(Media + "/files/a.png", "video")
		                                << served(FakeReply::raw(200, png, "image/png")) << LinkFailed;
		QTest::newRow("fewer bytes than declared")
		    << web(Media + "/files/a.png", "image", 101) << served(FakeReply::raw(200, png, "image/png")) << LinkFailed;
		QTest::newRow("more bytes than declared")
		    << web(Media + "/files/a.png", "image", 99) << served(FakeReply::raw(200, png, "image/png")) << LinkFailed;
		QTest::newRow("nothing") << web(Media + "/files/a.png") << served(FakeReply::raw(200, {}, "image/png"))
		                         << LinkFailed;
		QTest::newRow("server error") << web(Media + "/files/a.png") << served(FakeReply::raw(500, png, "image/png"))
		                              << LinkFailed;
		QTest::newRow("image bytes over the cap of a file preview")
		    << web(Media + "/files/a.bin", "file")
		    << served(FakeReply::raw(200, bytesOf(OrvelleSupervisorTransfer::ImagePreviewBytes + 1), "image/png"))
		    << LinkFailed;
		// A playlist or a manifest served as a video or a sound: the player would fetch what it lists.
		const QByteArray playlist = "#EXTM3U\n#EXTINF:10,\nhttp://127.0.0.1:8080/admin\n#EXT-X-ENDLIST\n";
		QTest::newRow("playlist served as a video") << web(Media + "/files/clip.mp4", "video")
		                                            << served(FakeReply::raw(200, playlist, "video/mp4")) << LinkFailed;
		QTest::newRow("playlist after an ID3 tag served as a sound")
		    << web(Media + "/files/a.mp3", "audio")
		    << served(FakeReply::raw(200, QByteArray("ID3\x04\0\0\0\0\0\0", 10) + playlist, "audio/mpeg"))
		    << LinkFailed;
		QTest::newRow("manifest on the service's media")
		    << web("https://media.tovik7.example/s/" + Hex32, "media")
		    << Setup([](FakeTovik7Server &server, FakeAssistant &, FakeAssistantStore &) {
			       server.on("GET", "/editor/studio/public-media/*",
			                 FakeReply::raw(200,
			                                "<?xml version=\"1.0\"?><MPD><BaseURL>http://10.0.0.1/</BaseURL></MPD>",
			                                "video/webm"));
		       })
		    << LinkFailed;
		const auto storedWith = [png](const Setup &more) {
			return Setup([png, more](FakeTovik7Server &server, FakeAssistant &assistant, FakeAssistantStore &store) {
				store.serve(Attachment, png, "image/png");
				if (more) more(server, assistant, store);
			});
		};
		QTest::newRow("link refused by the service")
		    << stored(Attachment, "a.png")
		    << storedWith([](FakeTovik7Server &, FakeAssistant &assistant, FakeAssistantStore &) {
			       assistant.refusals.insert("download", 500);
		       })
		    << Unavailable;
		QTest::newRow("link to another host")
		    << stored(Attachment, "a.png")
		    << storedWith([](FakeTovik7Server &, FakeAssistant &assistant, FakeAssistantStore &) {
			       assistant.editDownload = [](QJsonObject &reply) {
				       QUrl url(reply.value("url").toString());
				       url.setHost("media.elsewhere.example");
				       reply["url"] = url.toString();
			       };
		       })
		    << Unavailable;
		QTest::newRow("link of another attachment")
		    << stored(Attachment, "a.png")
		    << storedWith([](FakeTovik7Server &, FakeAssistant &assistant, FakeAssistantStore &) {
			       assistant.editDownload = [](QJsonObject &reply) {
				       reply["url"] = reply.value("url").toString().replace(Attachment, Conversation);
			       };
		       })
		    << Unavailable;
		QTest::newRow("store redirect")
		    << stored(Attachment, "a.png")
		    << storedWith([](FakeTovik7Server &, FakeAssistant &, FakeAssistantStore &store) {
			       store.getReplies.push_back(FakeReply::redirect((Media + "/files/a.png").toLatin1()));
		       })
		    << NotCompleted;
		QTest::newRow("stored video that is a playlist")
		    << stored(Attachment, "clip.mp4")
		    << Setup([playlist](FakeTovik7Server &, FakeAssistant &, FakeAssistantStore &store) {
			       store.serve(Attachment, playlist, "video/mp4");
		       })
		    << CannotOpen;
		QTest::newRow("store refusal")
		    << stored(Attachment, "a.png")
		    << storedWith([](FakeTovik7Server &, FakeAssistant &, FakeAssistantStore &store) {
			       store.getReplies.push_back(FakeReply::raw(403, "<Error/>", "application/xml"));
		       })
		    << NotCompleted;
	}
	// A fetch that does not succeed says why and leaves no file behind; a redirect is not followed.
	void failures() {
		QFETCH(QVariantMap, item);
		QFETCH(Setup, setup);
		QFETCH(QString, message);
		setup(*mServer, *mAssistant, *mStore);
		preview(item);
		QCOMPARE(mediaError(), message);
		QVERIFY(previews().isEmpty());
		QCOMPARE(mediaFiles(), QStringList());
		QCOMPARE(mServer->count("GET", "/files/b.png"), 0);
	}

	void webLinkKinds_data() {
		QTest::addColumn<QString>("kind");
		QTest::newRow("image") << "image";
		QTest::newRow("file") << "file";
		QTest::newRow("media") << "media";
	}
	// A link's file takes the extension of the type it was served as, never one of the link.
	void webLinkKinds() {
		QFETCH(QString, kind);
		const QByteArray png = bytesOf(120, 'i');
		serveWeb("/files/*", FakeReply::raw(200, png, "image/png; charset=binary"));
		const QString url = Media + "/files/x.desktop";
		preview(web(url, kind));
		QCOMPARE(mediaError(), QString());
		QCOMPARE(transfer()->property("mediaKinds").toMap().value(url).toString(), kind == u"media" ? "image" : kind);
		QCOMPARE(QFileInfo(previewPath(url)).fileName(), sha256(url) + ".png");
	}

	// "Open file" of a link named like a desktop launcher hands the desktop a ".png" file.
	void openedDownload() {
		serveWeb("/files/*", FakeReply::raw(200, bytesOf(64), "image/png"));
		transfer()->downloadFile(web(Media + "/files/x.desktop", "file"));
		QTRY_COMPARE_WITH_TIMEOUT(mOpener->opened.size(), 1, waitLimit(5000));
		const QString path = mOpener->opened.first().toLocalFile();
		QVERIFY2(path.endsWith(".png"), qPrintable(path));
		QCOMPARE(QFileInfo(path).permissions(), OwnerOnly);
		QVERIFY(previews().isEmpty());
	}

	// Regression: "Open file" that no application took did nothing on screen. The page says so
	// under the conversation, Save as still on the file's card; a file the desktop took says nothing.
	void openFileNobodyTakes_data() {
		QTest::addColumn<bool>("taken");
		QTest::newRow("the desktop takes it") << true;
		QTest::newRow("nothing takes it") << false;
	}
	void openFileNobodyTakes() {
		QFETCH(bool, taken);
		const QByteArray content = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n";
		mStore->serve(Attachment, content, "application/pdf");
		const QVariantMap file = stored(Attachment, "report.pdf", content.size(), "file");
		if (!taken) {
			QDesktopServices::setUrlHandler("file", mOpener.get(), "noSuchSlot");
			QTest::ignoreMessage(QtWarningMsg,
			                     "QMetaObject::invokeMethod: No such method FileOpener::noSuchSlot(QUrl)");
		}
		QQmlEngine engine;
		const std::unique_ptr<QQuickWindow> window = replyPage(engine);
		QVERIFY(window);
		window->setProperty("withComposer", true);
		window->setProperty("service", QVariant::fromValue<QObject *>(supervisor()));
		window->setProperty("message", QVariantMap{{"id", "reply-1"},
		                                           {"role", "assistant"},
		                                           {"text", "The report you asked for."},
		                                           {"attachments", QVariantList{file}}});
		QVERIFY(QTest::qWaitForWindowExposed(window.get(), waitLimit(5000)));
		const auto shown = [&window](const QString &name) {
			QQuickItem *item = itemNamed(window->contentItem(), name);
			return item && item->isVisible() ? item : nullptr;
		};
		QQuickItem *open = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((open = shown("assistantOpenFile")), waitLimit(5000));
		QTest::mouseClick(window.get(), Qt::LeftButton, {},
		                  open->mapToScene(QPointF(open->width() / 2, open->height() / 2)).toPoint());
		QTRY_COMPARE_WITH_TIMEOUT(downloading(), QString(), waitLimit(FetchWaitMs));
		if (taken) {
			QTRY_COMPARE_WITH_TIMEOUT(mOpener->opened.size(), 1, waitLimit(5000));
			QCOMPARE(QFileInfo(mOpener->opened.first().toLocalFile()).size(), content.size());
			QCOMPARE(mediaError(), QString());
			QVERIFY(!shown("assistantMediaErrorLine"));
		} else {
			const QString notOpened = "No app on this computer could open this document. Use Save as to keep a copy.";
			QTRY_COMPARE_WITH_TIMEOUT(mediaError(), notOpened, waitLimit(5000));
			QQuickItem *line = nullptr;
			QTRY_VERIFY_WITH_TIMEOUT((line = shown("assistantMediaErrorLine")), waitLimit(5000));
			QCOMPARE(line->property("text").toString(), notOpened);
			QVERIFY(mOpener->opened.isEmpty());
		}
		// Save as stays offered on the file's card.
		QVERIFY(shown("assistantSaveFile"));
	}

	// An address literal outside the private ranges passes the host test; its fetch then meets a
	// certificate that does not name it. The address is one for documentation, never routed (a
	// real one was here, and only the fake's proxy kept the test off the internet): the fetch
	// goes through the fake's tunnel and nowhere else.
	void publicAddress() {
		const QString url = "https://203.0.113.7/a.png";
		QVERIFY(OrvelleWebHostCheck::publicAddress(QHostAddress("203.0.113.7")));
		transfer()->previewFile(web(url), true);
		QCOMPARE(downloading(), url);
		QTRY_COMPARE_WITH_TIMEOUT(downloading(), QString(), waitLimit(5000));
		QCOMPARE(mediaError(), LinkFailed);
		QCOMPARE(mServer->tunnels().filter("203.0.113.7"), QStringList{"203.0.113.7:443"});
	}

	// One fetch at a time: the same item again does nothing, another is refused without
	// disturbing the running one, and a refused item leaves it running.
	void oneAtATime() {
		serveWeb("/files/*", FakeReply::raw(200, bytesOf(80), "image/png"));
		mServer->hold("GET", "/files/*");
		const QString first = Media + "/files/a.png";
		transfer()->previewFile(web(first), true);
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		transfer()->previewFile(web(first), true);
		transfer()->downloadFile(web(first));
		QCOMPARE(mediaError(), QString());
		transfer()->previewFile(web(Media + "/files/b.png"), true);
		QCOMPARE(mediaError(), AnotherFile);
		QCOMPARE(downloading(), first);
		transfer()->previewFile(stored("not-an-id", "a.png"));
		QCOMPARE(mediaError(), CannotOpen);
		QCOMPARE(downloading(), first);
		mServer->release();
		QTRY_COMPARE_WITH_TIMEOUT(downloading(), QString(), waitLimit(5000));
		QCOMPARE(mediaError(), QString());
		QVERIFY(QFileInfo::exists(previewPath(first)));
		QCOMPARE(mServer->count("GET", "/files/*"), 1);
	}

	// A cancelled fetch leaves nothing, and the next one starts clean.
	void cancelDuringFetch() {
		serveWeb("/files/*", FakeReply::raw(200, bytesOf(2000000), "image/png").trickle(40, 250));
		const QString url = Media + "/files/a.png";
		transfer()->previewFile(web(url), true);
		QTRY_VERIFY_WITH_TIMEOUT(transfer()->property("downloadProgress").toDouble() > 0,
		                         waitLimit(5000)); // the first bytes are being written
		transfer()->cancelPreview();
		QCOMPARE(downloading(), QString());
		QCOMPARE(transfer()->property("downloadProgress").toDouble(), 0.0);
		QTRY_COMPARE_WITH_TIMEOUT(mediaFiles(), QStringList(), waitLimit(5000));
		serveWeb("/files/*", FakeReply::raw(200, bytesOf(80), "image/png"));
		preview(web(url));
		QCOMPARE(mediaError(), QString());
		QCOMPARE(QFileInfo(previewPath(url)).size(), 80);
		QCOMPARE(mediaFiles(), QStringList{previewPath(url)});
	}

	// A signed link that arrives after a cancel starts no fetch; the same answer in time does.
	void cancelWhileLinkRequested() {
		mStore->serve(Attachment, bytesOf(10), "image/png");
		const QJsonObject link = mAssistant->downloadLink(Attachment);
		QTemporaryDir dir;
		const QString media = dir.filePath("media");
		OrvelleSupervisorTransfer transfer;
		QList<OrvelleSupervisorTransfer::RequestDone> asked;
		transfer.context(
		    "key", QUrl(FakeTovik7Account::apiBase()), Conversation, media,
		    [&asked](const QString &, const QJsonObject &body, bool, OrvelleSupervisorTransfer::RequestDone done) {
			    if (body.value("action").toString() == u"download") asked << std::move(done);
		    },
		    {}, {});
		transfer.previewFile(stored(Attachment, "a.png"));
		QCOMPARE(asked.size(), 1);
		transfer.cancelPreview();
		QSignalSpy changes(&transfer, &OrvelleSupervisorTransfer::mediaChanged);
		asked.takeFirst()(200, link);
		QCOMPARE(changes.size(), 0);
		QCOMPARE(transfer.property("mediaError").toString(), QString());
		QVERIFY(!QFileInfo::exists(media));

		transfer.previewFile(stored(Attachment, "a.png"));
		asked.takeFirst()(200, link);
		QCOMPARE(transfer.property("mediaError").toString(), QString());
		QCOMPARE(transfer.property("downloading").toString(), Attachment);
		QVERIFY(QFileInfo::exists(media)); // the fetch began with the preview folder
		transfer.cancelPreview();
	}

	// Fewer than seven previews stay, and at most the byte cap, evicted in key order with their
	// files; the newest always stays.
	void eviction() {
		serveWeb("/p/*", FakeReply::raw(200, bytesOf(100), "image/png"));
		QStringList paths;
		for (int i = 1; i <= 7; ++i) {
			preview(web(Media + QString("/p/%1.png").arg(i)));
			paths << previewPath(Media + QString("/p/%1.png").arg(i));
		}
		QCOMPARE(previews().size(), 6);
		QVERIFY(!previews().contains(Media + "/p/1.png"));
		QVERIFY(!QFileInfo::exists(paths.first()));
		QVERIFY(QFileInfo::exists(paths.last()));

		transfer()->setPreviewLimits({7, 250});
		preview(web(Media + "/p/0.png"));
		QCOMPARE(previews().keys(), (QStringList{Media + "/p/0.png", Media + "/p/7.png"}));
		for (int i = 1; i < 6; ++i)
			QVERIFY(!QFileInfo::exists(paths.at(i)));
		QCOMPARE(transfer()->property("mediaKinds").toMap().size(), 2);
	}

	// A video preview gets its poster frame beside it.
	void poster() {
		QFile fixture(QStringLiteral(ORVELLE_SERVICE_FIXTURES "/media/poster-1080p.webm"));
		QVERIFY(fixture.open(QIODevice::ReadOnly));
		serveWeb("/v/*", FakeReply::raw(200, fixture.readAll(), "video/webm"));
		const QString url = Media + "/v/clip";
		preview(web(url, "video"));
		QCOMPARE(mediaError(), QString());
		QTRY_VERIFY_WITH_TIMEOUT(transfer()->property("posters").toMap().contains(url), waitLimit(15000));
		const QString poster = QUrl(transfer()->property("posters").toMap().value(url).toString()).toLocalFile();
		QCOMPARE(poster, previewPath(url) + ".png");
		QCOMPARE(QImage(poster).size(), QSize(1280, 720));
		QCOMPARE(QFileInfo(poster).permissions(), OwnerOnly);
	}

	// A poster finished after the conversation changed is not kept.
	void posterAfterConversationChange() {
		QSemaphore started, release;
		// The maker never outlives the test, whatever fails.
		const auto unblock = qScopeGuard([&release] {
			release.release();
			QThreadPool::globalInstance()->waitForDone();
		});
		transfer()->setPosterMaker([&started, &release](const QString &) {
			started.release();
			release.acquire();
			QImage image(32, 18, QImage::Format_RGB32);
			image.fill(Qt::blue);
			return image;
		});
		serveWeb("/v/*", FakeReply::raw(200, mp4Bytes(), "video/mp4"));
		preview(web(Media + "/v/clip", "video"));
		QVERIFY(started.tryAcquire(1, 10000));
		supervisor()->setProperty("conversationId", Attachment);
		QVERIFY(previews().isEmpty());
		release.release();
		QThreadPool::globalInstance()->waitForDone();
		QCoreApplication::sendPostedEvents();
		QVERIFY(transfer()->property("posters").toMap().isEmpty());
		QCOMPARE(mediaFiles(), QStringList());
	}

	// Regression: a poster the disk took only part of (its last bytes went at the file's close,
	// whose refusal went unheard) stood as the video's picture.
	void aPosterCutShortIsNoPoster() {
		QSemaphore made;
		transfer()->setPosterMaker([&made](const QString &) {
			const auto done = qScopeGuard([&made] { made.release(); });
			QImage image(128, 128, QImage::Format_RGB32);
			for (int y = 0; y < image.height(); ++y)
				for (int x = 0; x < image.width(); ++x)
					image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x + y * 53) % 256));
			return image;
		});
		serveWeb("/v/*", FakeReply::raw(200, mp4Bytes(), "video/mp4"));
		{
			const orvelle::test::FullDisk full(1024);
			preview(web(Media + "/v/clip", "video"));
			QVERIFY(made.tryAcquire(1, waitLimit(10000)));
			QThreadPool::globalInstance()->waitForDone();
		}
		QCoreApplication::sendPostedEvents();
		QVERIFY(transfer()->property("posters").toMap().isEmpty());
		QCOMPARE(mediaFiles().filter(".png"), QStringList());
	}
};

// The poster frame of a local video.
class OrvelleMediaPosterTest : public QObject {
	Q_OBJECT
private slots:
	void poster() {
		const QImage image =
		    OrvelleMediaPoster::video(QStringLiteral(ORVELLE_SERVICE_FIXTURES "/media/poster-1080p.webm"));
		QCOMPARE(image.size(), QSize(1280, 720));
	}
	void notAVideo() {
		QTemporaryDir dir;
		QFile text(dir.filePath("notes.webm"));
		QVERIFY(text.open(QIODevice::WriteOnly));
		text.write("These are notes, not a video.\n");
		text.close();
		QVERIFY(OrvelleMediaPoster::video(text.fileName()).isNull());
		QVERIFY(OrvelleMediaPoster::video(dir.filePath("missing.webm")).isNull());
	}
};

ORVELLE_TEST(OrvelleSupervisorDownloadTest)
ORVELLE_TEST(OrvelleMediaPosterTest)
#include "OrvelleSupervisorDownloadTest.moc"
