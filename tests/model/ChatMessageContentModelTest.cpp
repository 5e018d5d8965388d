// The core-thread model of a message content: downloads by message state and under safe unique
// names, opening files and folders, saving copies, thumbnails and the relay of the message state.
#include "ChatTestSupport.h"
#include "FakeDesktopLauncher.h"
#include "ReceivedFileNames.h"
#include "WaitLimit.h"

#include "model/chat/ChatMessageContentModel.h"
#include "model/chat/ChatMessageModel.h"

#include <QUrl>
#include <kestrova/chat_message.h>
#include <kestrova/content.h>

using namespace orvelle::test;
using Backend = kestrova::ChatParams::Backend;
using State = kestrova::ChatMessage::State;

namespace {

QString refused(const QString &state) {
	return QString("Error while trying to download content : %1").arg(state);
}

// The paths the desktop's launcher was handed, once count of them came or the wait ran out.
QStringList launched(FakeDesktopLauncher &launcher, qsizetype count = 1) {
	QStringList paths;
	QTest::qWaitFor(
	    [&] {
		    paths += launcher.take();
		    return paths.size() >= count;
	    },
	    waitLimit(5000));
	return paths;
}

void touch(const QString &path, const QByteArray &content = "x") {
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile file(path);
	QVERIFY(file.open(QIODevice::WriteOnly));
	file.write(content);
}
} // namespace

class ChatMessageContentModelTest : public ChatTestCase {
	Q_OBJECT
	QString mFolder; // the download folder, with its "/"

	// A received message carrying content, in a room of Ann's core, in that state.
	std::shared_ptr<kestrova::ChatMessage> receivedWith(const std::shared_ptr<kestrova::Content> &content, State state,
	                                                    bool outgoing = false) {
		if (!mRoom) mRoom = fixture().createRoom(chatRoomParams(Backend::Basic, false), {"sip:bob@remote.org"});
		auto message =
		    std::make_shared<kestrova::ChatMessage>(mRoom, "id", kestrova::Address::parse("sip:bob@remote.org"),
		                                            kestrova::Address::parse("sip:ann@example.org"), outgoing,
		                                            std::list<std::shared_ptr<kestrova::Content>>{content});
		kestrova::sim::setMessageState(message, int(state));
		return message;
	}
	struct Models {
		std::shared_ptr<ChatMessageModel> message;
		std::shared_ptr<ChatMessageContentModel> content;
	};
	Models models(const std::shared_ptr<kestrova::Content> &content,
	              const std::shared_ptr<kestrova::ChatMessage> &message) {
		Models made;
		runInCoreThread([&] {
			if (message) {
				made.message = Utils::makeQObject_ptr<ChatMessageModel>(message);
				made.message->setSelf(made.message);
			}
			made.content = Utils::makeQObject_ptr<ChatMessageContentModel>(content, made.message);
		});
		return made;
	}
	void release(Models &made) {
		runInCoreThread([&] { made.content.reset(); });
		releaseModel(made.message);
	}
	// then, when given, runs on the core thread right after the request, in the same turn.
	std::pair<bool, QString> download(Models &made, const QString &name, const std::function<void()> &then = {}) {
		QString error;
		const bool started = inCore<bool>([&] {
			const bool result = made.content->downloadFile(name, &error);
			if (then) then();
			return result;
		});
		return {started, error};
	}

	std::shared_ptr<kestrova::ChatRoom> mRoom;

private slots:
	void init() {
		startFixture();
		mFolder = fixture().driver().path("downloads") + "/";
		inSettings([this](SettingsModel &settings) { settings.setDownloadFolder(mFolder); });
	}
	void cleanup() {
		mRoom.reset();
		endFixture();
	}

	void downloadByMessageState_data() {
		QTest::addColumn<int>("state");
		QTest::addColumn<bool>("accepted");
		QTest::addColumn<bool>("transfer"); // a transfer was started
		QTest::addColumn<QString>("error");
		for (int state = 0; state <= 11; ++state) {
			const bool accepted = (0x4f4 >> state & 1) || state == 8;
			QString error;
			if (!accepted) error = refused(KestrovaEnums::toString(KestrovaEnums::ChatMessageState(state)));
			QTest::addRow("state %d", state) << state << accepted << (accepted && state != 8) << error;
		}
	}
	void downloadByMessageState() {
		QFETCH(int, state);
		QFETCH(bool, accepted);
		QFETCH(bool, transfer);
		QFETCH(QString, error);
		const auto content = kestrova::Content::createFileTransfer("a.png");
		const auto message = receivedWith(content, State(state));
		auto made = models(content, message);
		// Read in the turn of the request: the core thread's next iteration runs the transfer
		// (here to its failure, as no server holds the file), and the transfer list is the core's.
		bool transferring = false;
		const auto [started, text] =
		    download(made, "a.png", [&] { transferring = message->isFileTransferInProgress(); });
		QCOMPARE(started, accepted);
		QCOMPARE(text, error);
		QCOMPARE(transferring, transfer);
		if (state == 1) QCOMPARE(text, refused("delivery in progress"));
		if (state == 9) QCOMPARE(text, refused("pending delivery"));
		runInCoreThread([&] { message->cancelFileTransfer(); });
		release(made);
	}

	void downloadTargets_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<QStringList>("existing");
		QTest::addColumn<QString>("target"); // empty: refused
		QStringList all{"a.png"};
		for (int n = 1; n <= 99; ++n)
			all << QString("a (%1).png").arg(n);
		QTest::newRow("free name") << "a.png" << QStringList{} << "a.png";
		QTest::newRow("two taken") << "a.png" << QStringList{"a.png", "a (1).png"} << "a (2).png";
		QTest::newRow("all 99 taken") << "a.png" << all << "";
		QTest::newRow("a path is a name") << "../../x.desktop" << QStringList{} << "x.desktop";
		QTest::newRow("an absolute path too") << "/etc/passwd" << QStringList{} << "passwd";
		QTest::newRow("dot-dot") << ".." << QStringList{} << "Attachment";
		QTest::newRow("dot") << "." << QStringList{} << "Attachment";
		QTest::newRow("nothing") << "" << QStringList{} << "Attachment";
		QTest::newRow("nothing, its fallback taken") << "" << QStringList{"Attachment"} << "Attachment (1).";
		// Guards a save that failed on a name longer than the file system holds.
		const QString han = QString::fromUtf8("\xe5\xa0\xb1"); // three bytes
		QTest::newRow("long non-Latin name cut to 255 bytes")
		    << han.repeated(170) + ".png" << QStringList{} << han.repeated(83) + ".png";
		QTest::newRow("long name taken: its number fits too")
		    << han.repeated(170) + ".png" << QStringList{han.repeated(83) + ".png"} << han.repeated(82) + " (1).png";
	}
	void downloadTargets() {
		QFETCH(QString, name);
		QFETCH(QStringList, existing);
		QFETCH(QString, target);
		for (const QString &file : existing)
			touch(mFolder + file);
		const auto content = kestrova::Content::createFileTransfer("a.png");
		auto made = models(content, receivedWith(content, State::Delivered));
		MessageCapture capture;
		const auto [started, error] = download(made, name);
		// The name received is in no log line, nor the file it goes to ("", "." and ".." are in
		// any line).
		for (const QString &line : capture.all()) {
			QVERIFY2(name.size() < 3 || !line.contains(name), qPrintable(line));
			QVERIFY2(target.isEmpty() || !line.contains(mFolder + target), qPrintable(line));
		}
		QCOMPARE(started, !target.isEmpty());
		if (target.isEmpty()) {
			QCOMPARE(error, QString("Unable to create safe file path for: %1").arg(name));
			QVERIFY(content->getFilePath().empty());
		} else {
			QCOMPARE(QString::fromStdString(content->getFilePath()), mFolder + target);
		}
		release(made);
	}

	// A file a peer sends is saved in the download folder under the one rule of received names.
	void receivedNames_data() {
		receivedFileNames();
	}
	void receivedNames() {
		QFETCH(QString, name);
		QFETCH(QString, safe);
		QFETCH(QString, extension);
		const auto content = kestrova::Content::createFileTransfer("a.png");
		auto made = models(content, receivedWith(content, State::Delivered));
		const auto [started, error] = download(made, name);
		QVERIFY2(started, qPrintable(error));
		const QString target = QString::fromStdString(content->getFilePath());
		QCOMPARE(target, mFolder + safe);
		verifyReceivedName(QFileInfo(target).fileName(), extension);
		release(made);
	}

	void downloadRefusals() {
		// A content of no message.
		const auto alone = kestrova::Content::createFileTransfer("a.png");
		auto orphan = models(alone, nullptr);
		QCOMPARE(download(orphan, "a.png").second,
		         "Internal error : message object associated to this content does not exist anymore !");
		release(orphan);
		// Not offered for download: the new path stays all the same.
		const auto file = fixture().ann()->createContent();
		file->setName("b.png");
		file->setFilePath("/elsewhere/b.png");
		auto made = models(file, receivedWith(file, State::Displayed));
		QCOMPARE(download(made, "b.png").second, "This file was already downloaded and is no more on the server. Your "
		                                         "peer have to resend it if you want to get it");
		QCOMPARE(QString::fromStdString(file->getFilePath()), mFolder + "b.png");
		release(made);
		// Without a name of its own.
		const auto unnamed = kestrova::Content::createFileTransfer("");
		auto nameless = models(unnamed, receivedWith(unnamed, State::Delivered));
		QCOMPARE(download(nameless, "c.png").second, "Content name is null, can't download it !");
		release(nameless);
		// The core refuses a second transfer of the same content.
		const auto twice = kestrova::Content::createFileTransfer("d.png");
		const auto message = receivedWith(twice, State::Delivered);
		auto again = models(twice, message);
		// In one turn of the core: its next iteration runs the first transfer (to its failure, as
		// no server holds the file), after which a second one would be accepted.
		bool started = false;
		QString refusal;
		State cancelled = State::Idle;
		runInCoreThread([&] {
			started = again.content->downloadFile("d.png", nullptr);
			kestrova::sim::setMessageState(message, int(State::Delivered));
			again.content->downloadFile("d.png", &refusal);
			again.content->cancelDownloadFile();
			cancelled = message->getState();
		});
		QVERIFY(started);
		QCOMPARE(refusal, "Unable to download file of entry d.png");
		QCOMPARE(cancelled, State::FileTransferCancelling);
		release(again);
	}

	void openFile_data() {
		QTest::addColumn<bool>("withMessage");
		QTest::addColumn<bool>("outgoing");
		QTest::addColumn<QString>("file"); // under the folder; empty: no path
		QTest::addColumn<bool>("exists");
		QTest::addColumn<bool>("wasDownloaded");
		QTest::addColumn<bool>("showDirectory");
		QTest::addColumn<QString>("opened"); // "file", "folder" or "download"
		QTest::newRow("incoming, never downloaded: downloads")
		    << true << false << "a.png" << true << false << false << "download";
		QTest::newRow("no path: downloads") << true << true << "" << false << true << false << "download";
		QTest::newRow("outgoing: opens the file") << true << true << "a.png" << true << false << false << "file";
		QTest::newRow("downloaded: opens the file") << true << false << "a.png" << true << true << false << "file";
		QTest::newRow("the folder when asked") << true << false << "a.png" << true << true << true << "folder";
		QTest::newRow("the folder of a missing file")
		    << true << true << "gone.png" << false << false << false << "folder";
		QTest::newRow("no message: opens at once") << false << false << "a.png" << true << false << false << "file";
		QTest::newRow("a name with # ? %") << true << true << "r#1 ?x %41.png" << true << true << false << "file";
	}
	void openFile() {
		QFETCH(bool, withMessage);
		QFETCH(bool, outgoing);
		QFETCH(QString, file);
		QFETCH(bool, exists);
		QFETCH(bool, wasDownloaded);
		QFETCH(bool, showDirectory);
		QFETCH(QString, opened);
		FakeDesktopLauncher catcher;
		const QString path = mFolder + "sub/" + file;
		if (exists) touch(path);
		const auto content = kestrova::Content::createFileTransfer("a.png");
		if (!file.isEmpty()) content->setFilePath(path.toStdString());
		const auto message = withMessage ? receivedWith(content, State::Delivered, outgoing) : nullptr;
		auto made = models(content, message);
		// The state is read in the turn of the request, before the core runs the transfer.
		State state = State::Idle;
		runInCoreThread([&] {
			made.content->openFile("a.png", wasDownloaded, showDirectory);
			if (message) state = message->getState();
		});
		if (opened == "download") {
			QCOMPARE(catcher.take(), QStringList{});
			QCOMPARE(state, State::FileTransferInProgress);
			runInCoreThread([&] { message->cancelFileTransfer(); });
		} else {
			QCOMPARE(launched(catcher), QStringList{opened == "file" ? path : QDir::cleanPath(mFolder + "sub")});
		}
		release(made);
	}

	// What the desktop would run is shown in its folder, not started.
	void executablesOpenTheirFolder_data() {
		QTest::addColumn<QString>("file");
		QTest::addColumn<QByteArray>("body");
		QTest::addColumn<bool>("executeBit");
		QTest::addColumn<bool>("opensFile");
		QTest::newRow("desktop launcher")
		    << "run.desktop" << QByteArray("[Desktop Entry]\nExec=sh\n") << false << false;
		QTest::newRow("shell script") << "setup.sh" << QByteArray("#!/bin/sh\nrm -rf ~\n") << false << false;
		QTest::newRow("execute bit") << "tool" << QByteArray("data") << true << false;
		QTest::newRow("a PDF") << "report.pdf" << QByteArray("%PDF-1.4\n%%EOF\n") << false << true;
	}
	void executablesOpenTheirFolder() {
		QFETCH(QString, file);
		QFETCH(QByteArray, body);
		QFETCH(bool, executeBit);
		QFETCH(bool, opensFile);
		FakeDesktopLauncher catcher;
		const QString path = mFolder + "exec/" + file;
		touch(path, body);
		if (executeBit) QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner));
		const auto content = kestrova::Content::createFileTransfer(file.toStdString());
		content->setFilePath(path.toStdString());
		const auto message = receivedWith(content, State::Delivered, false);
		auto made = models(content, message);
		runInCoreThread([&] { made.content->openFile(file, true, false); });
		QCOMPARE(launched(catcher), QStringList{opensFile ? path : QDir::cleanPath(mFolder + "exec")});
		release(made);
	}

	void saveAs() {
		FakeDesktopLauncher catcher;
		const QString source = mFolder + "photo.png";
		touch(source, "picture");
		const QString target = mFolder + "saved copy.png";
		const auto content = fixture().ann()->createContent();
		content->setFilePath(source.toStdString());
		auto made = models(content, nullptr);
		QList<bool> saved;
		runInCoreThread([&] {
			connect(made.content.get(), &ChatMessageContentModel::fileSavedChanged, made.content.get(),
			        [&](bool success) { saved << success; });
		});
		const auto save = [&](const QString &to) { return inCore<bool>([&] { return made.content->saveAs(to); }); };
		QVERIFY(save(mFolder + "saved%20copy.png")); // percent-encoded
		QCOMPARE(platformRead(target), QByteArray("picture"));
		QCOMPARE(launched(catcher), QStringList{target});
		// A copy that cannot be made keeps the file that is there.
		QFile::remove(source);
		QVERIFY(!save(target));
		QCOMPARE(platformRead(target), QByteArray("picture"));
		// An encrypted file is saved from its plain copy, which goes afterwards.
		touch(source, "secret");
		kestrova::sim::setFileEncrypted(source.toStdString(), true);
		const QStringList before = QDir(QDir::tempPath()).entryList({"kestrova_*"});
		QVERIFY(save(target));
		QCOMPARE(platformRead(target), QByteArray("secret"));
		QCOMPARE(QDir(QDir::tempPath()).entryList({"kestrova_*"}), before);
		QCOMPARE(saved, (QList<bool>{true, false, true}));
		// Nothing to copy.
		const auto empty = fixture().ann()->createContent();
		auto nothing = models(empty, nullptr);
		QVERIFY(!inCore<bool>([&] { return nothing.content->saveAs(target); }));
		runInCoreThread([&] { made.content->removeDownloadedFile(target); });
		QVERIFY(!QFile::exists(target));
		release(nothing);
		release(made);
	}

	void thumbnailAndStateRelay() {
		const QString path = mFolder + "a.png";
		const auto content = kestrova::Content::createFileTransfer("a.png");
		const auto message = receivedWith(content, State::Delivered);
		auto made = models(content, message);
		QStringList seen;
		runInCoreThread([&] {
			auto *model = made.content.get();
			connect(model, &ChatMessageContentModel::wasDownloadedChanged, model,
			        [&](const auto &, bool downloaded) { seen << QString("downloaded %1").arg(downloaded); });
			connect(model, &ChatMessageContentModel::thumbnailChanged, model, [&](QString url) { seen << url; });
			connect(model, &ChatMessageContentModel::filePathChanged, model,
			        [&](const auto &, QString filePath) { seen << filePath; });
			connect(model, &ChatMessageContentModel::messageStateChanged, model,
			        [&](State state) { seen << QString("state %1").arg(int(state)); });
			model->createThumbnail(); // no path: nothing
			content->setFilePath(path.toStdString());
			model->createThumbnail();
			// The state is read from the message, whatever the report carries.
			kestrova::sim::setMessageState(message, int(State::Displayed));
			emit made.message->msgStateChanged(message, State::Delivered);
		});
		QCOMPARE(seen, (QStringList{"downloaded 0", "image://thumbnail/" + path, path, "state 7"}));
		release(made);
	}

private:
	static QByteArray platformRead(const QString &path) {
		QFile file(path);
		return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
	}
};

ORVELLE_TEST_STARTING_PROCESSES(ChatMessageContentModelTest)
#include "ChatMessageContentModelTest.moc"
