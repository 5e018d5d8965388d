// The single-instance channel inside one process: instances on channels of their own (named
// by a unique user data string), secondaries and raw clients talking to a primary.
#include "TestRegistry.h"

#include "app/single-application/SingleApplicationFolderLock.h"
#include "app/single-application/SingleApplicationPrivate.h"
#include "app/single-application/SingleApplicationStartLock.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSharedMemory>
#include <QSystemSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "WaitLimit.h"
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using orvelle::test::waitLimit;

using orvelle::test::MessageCapture;
using Role = SingleApplicationPrivate::Role;

namespace {
constexpr int Timeout = 10000;

QByteArray frameHeader(qint64 length) {
	QByteArray header;
	QDataStream stream(&header, QIODevice::WriteOnly);
	stream.setVersion(QDataStream::Qt_5_6);
	stream << length;
	return header;
}

// A whole frame: header and body.
QByteArray frame(const QByteArray &body) {
	return frameHeader(body.size()) + body;
}

// An init message as the wire format describes it: name, type, id and the CRC-16 of them.
QByteArray initBody(const QByteArray &name, qint8 type, quint32 instanceId, bool validChecksum = true) {
	QByteArray body;
	QDataStream stream(&body, QIODevice::WriteOnly);
	stream.setVersion(QDataStream::Qt_5_6);
	stream << name << type << instanceId;
	const quint16 checksum = qChecksum(QByteArrayView(body), Qt::ChecksumIso3309);
	stream << quint16(validChecksum ? checksum : checksum ^ 0x5a5a);
	return body;
}

// A client that writes frames by hand and counts the acknowledgements it gets.
class RawClient {
public:
	explicit RawClient(const QString &serverName) {
		mSocket.connectToServer(serverName);
		mSocket.waitForConnected(waitLimit(Timeout));
		QObject::connect(&mSocket, &QLocalSocket::readyRead, [this] { mReceived += mSocket.readAll(); });
	}
	bool isConnected() const {
		return mSocket.state() == QLocalSocket::ConnectedState;
	}
	void write(const QByteArray &bytes) {
		mSocket.write(bytes);
		mSocket.flush();
	}
	int acks() const {
		return mReceived.count('\n');
	}
	QByteArray received() const {
		return mReceived;
	}
	bool isDisconnected() const {
		return mSocket.state() == QLocalSocket::UnconnectedState;
	}

private:
	QLocalSocket mSocket;
	QByteArray mReceived;
};

// Runs fn in a thread of its own: a secondary blocks in its waits while this thread's event
// loop serves the primary. A plain thread, so the join is visible to the thread sanitizer.
bool runBeside(const std::function<void()> &fn) {
	std::atomic<bool> done{false};
	std::thread thread([&] {
		fn();
		done = true;
	});
	const bool finished = QTest::qWaitFor([&] { return done.load(); }, waitLimit(Timeout));
	thread.join();
	return finished;
}
} // namespace

class SingleApplicationTest : public QObject {
	Q_OBJECT
	QString mChannel;

	std::unique_ptr<SingleApplicationPrivate>
	makeInstance(SingleApplication::Options options = SingleApplication::UserScope) const {
		return std::make_unique<SingleApplicationPrivate>(options, mChannel);
	}
	std::unique_ptr<SingleApplicationPrivate>
	startPrimary(SingleApplication::Options options = SingleApplication::UserScope) {
		auto primary = makeInstance(options);
		return primary->start(true, 1000) == Role::Primary ? std::move(primary) : nullptr;
	}
	// Starts an instance of the channel (made by make) beside primary: it must become a secondary
	// whose "show" primary receives.
	void checkNextStartReaches(SingleApplicationPrivate &primary,
	                           const std::function<std::unique_ptr<SingleApplicationPrivate>()> &make = {}) {
		QSignalSpy received(&primary, &SingleApplicationPrivate::receivedMessage);
		Role role = Role::Refused;
		bool sent = false;
		QVERIFY(runBeside([&] {
			auto secondary = make ? make() : makeInstance();
			role = secondary->start(true, 1000);
			if (role == Role::Secondary) sent = secondary->sendMessage("show", -1, SingleApplication::ReturnAfterAck);
		}));
		QCOMPARE(role, Role::Secondary);
		QVERIFY(sent);
		QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, waitLimit(5000));
		QCOMPARE(received.at(0).at(1).toByteArray(), QByteArray("show"));
	}
	// A client whose init message was accepted.
	std::unique_ptr<RawClient> linkedClient(SingleApplicationPrivate &primary) {
		auto client = std::make_unique<RawClient>(primary.serverName());
		const QByteArray init =
		    initBody(primary.blockServerName().toLatin1(), SingleApplicationPrivate::MessageLink, 7);
		client->write(frameHeader(init.size()));
		if (!QTest::qWaitFor([&] { return client->acks() == 1; }, waitLimit(Timeout))) return nullptr;
		client->write(init);
		if (!QTest::qWaitFor([&] { return client->acks() == 2; }, waitLimit(Timeout))) return nullptr;
		return client;
	}
	// Takes a new channel and makes a segment of size under its first key, filled by fill (given the
	// key). The system derives keys from file inodes, so another process's segment may already lie
	// under a new channel's key, or its lock's key be another's that is going, and nothing can be
	// made there: the next channel is taken then.
	std::unique_ptr<QSharedMemory>
	channelWithSegment(qsizetype size, const std::function<void(QSharedMemory &, const QString &)> &fill) {
		for (int attempt = 0; attempt < 16; ++attempt) {
			mChannel = QUuid::createUuid().toString(QUuid::WithoutBraces);
			const QString key = makeInstance()->blockServerName();
			auto segment = SingleApplicationPrivate::blockHandle(key);
			if (segment->create(size)) {
				fill(*segment, key);
				return segment;
			}
			// The key's file stays, so the next channel's file lies on another inode.
			if (segment->error() == QSharedMemory::AlreadyExists)
				QFile(segment->nativeKey()).open(QIODevice::WriteOnly | QIODevice::Append);
		}
		return nullptr;
	}
	std::unique_ptr<QSharedMemory> channelWithBlock(const std::function<void(QSharedMemory &, const QString &)> &fill) {
		return channelWithSegment(SingleApplicationPrivate::BlockSize, fill);
	}

private slots:
	void init() {
		mChannel = QUuid::createUuid().toString(QUuid::WithoutBraces);
	}

	void blockNameIsPerScope() {
		const QString name = makeInstance()->blockServerName();
		QCOMPARE(name.size(), 44);
		QVERIFY(!name.contains('/'));
		QCOMPARE(makeInstance()->blockServerName(), name);
		QVERIFY(SingleApplicationPrivate(SingleApplication::UserScope, "other").blockServerName() != name);
		QVERIFY(makeInstance(SingleApplication::Options())->blockServerName() != name);
		// Guards a primary that started as the secondary of a run in another temporary folder
		// whose block it met under a reused key, and so never served its own.
		const QByteArray tmp = qgetenv("TMPDIR");
		QTemporaryDir other;
		qputenv("TMPDIR", other.path().toUtf8());
		const QString elsewhere = makeInstance()->blockServerName();
		qputenv("TMPDIR", tmp);
		QVERIFY(elsewhere != name);
		QCOMPARE(makeInstance()->blockServerName(), name);
	}

	void primaryRecordsItselfAndReleasesTheBlock() {
		// Only a start that meets another instance's block waits before it looks at it.
		QVERIFY(!makeInstance()->anyChannelBlock());
		auto primary = startPrimary();
		QVERIFY(primary);
		QVERIFY(makeInstance()->anyChannelBlock());
		QVERIFY(primary->isPrimary());
		QCOMPARE(primary->instanceId(), 0u);
		QCOMPARE(primary->primaryPid(), QCoreApplication::applicationPid());
		QCOMPARE(primary->primaryUser(), SingleApplicationPrivate::getUsername());
		QVERIFY(!primary->sendMessage("show", 100, SingleApplication::ReturnAfterAck));
		primary.reset();
		QVERIFY(startPrimary());
	}

	// Regression: the endpoint lay in the shared temporary folder under a name anyone could
	// compute, so another account could take it first and hear the links forwarded to it.
	void endpointLiesInTheUsersOwnRuntimeFolder() {
		auto primary = startPrimary();
		QVERIFY(primary);
		const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
		QCOMPARE(SingleApplicationPrivate::runtimeFolder(), runtime);
		QCOMPARE(QFileInfo(primary->serverName()).absolutePath(), runtime);
		QVERIFY(QFileInfo(primary->serverName()).exists());
		QCOMPARE(QFileInfo(runtime).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
		                                              QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
		         QFile::Permissions());
		QVERIFY(!QFileInfo::exists(QDir::temp().filePath(primary->blockServerName())));
		RawClient outsider(primary->blockServerName()); // the old, shared place
		QVERIFY(!outsider.isConnected());
	}

	void longUserNameIsCut() {
		SingleApplicationPrivate::InstancesInfo info;
		std::memset(&info, 'z', sizeof(info));
		info.setPrimaryUser(QString(200, 'u'));
		QCOMPARE(qstrnlen(info.primaryUser, sizeof(info.primaryUser)), size_t(127));
		info.setPrimaryUser("ann");
		QCOMPARE(QByteArray(info.primaryUser), QByteArray("ann"));
	}

	void secondariesDeliverTheirMessagesInOrder() {
		auto primary = startPrimary();
		QVERIFY(primary);
		QSignalSpy received(primary.get(), &SingleApplicationPrivate::receivedMessage);

		QList<bool> sent;
		quint32 firstId = 0;
		QVERIFY(runBeside([&] {
			auto secondary = makeInstance();
			if (secondary->start(true, 1000) != Role::Secondary) return;
			firstId = secondary->instanceId();
			for (const QByteArray &message : {QByteArray("a"), QByteArray("b"), QByteArray()})
				sent << secondary->sendMessage(message, -1, SingleApplication::ReturnAfterAck);
		}));
		quint32 secondId = 0;
		QVERIFY(runBeside([&] {
			auto secondary = makeInstance();
			if (secondary->start(true, 1000) != Role::Secondary) return;
			secondId = secondary->instanceId();
			sent << secondary->sendMessage("c", 1000, SingleApplication::ReturnAfterAck);
		}));

		QCOMPARE(sent, (QList<bool>{true, true, true, true}));
		QCOMPARE(firstId, 1u);
		QCOMPARE(secondId, 2u);
		QCOMPARE(received.size(), 4);
		const QList<QPair<quint32, QByteArray>> expected{{1, "a"}, {1, "b"}, {1, ""}, {2, "c"}};
		for (int i = 0; i < expected.size(); ++i) {
			QCOMPARE(received.at(i).at(0).value<quint32>(), expected.at(i).first);
			QCOMPARE(received.at(i).at(1).toByteArray(), expected.at(i).second);
		}
	}

	void startsThatThePrimaryHearsOf_data() {
		QTest::addColumn<bool>("allowSecondary");
		QTest::addColumn<int>("options");
		QTest::addColumn<int>("role");
		QTest::newRow("refused duplicate") << false << int(SingleApplication::UserScope) << int(Role::Refused);
		QTest::newRow("announced secondary")
		    << true << int(SingleApplication::UserScope | SingleApplication::AnnounceSecondaries)
		    << int(Role::Secondary);
	}
	void startsThatThePrimaryHearsOf() {
		QFETCH(bool, allowSecondary);
		QFETCH(int, options);
		QFETCH(int, role);
		auto primary = startPrimary(SingleApplication::Options(options));
		QVERIFY(primary);
		QSignalSpy started(primary.get(), &SingleApplicationPrivate::instanceStarted);
		Role result = Role::Refused;
		QVERIFY(runBeside(
		    [&] { result = makeInstance(SingleApplication::Options(options))->start(allowSecondary, 1000); }));
		QCOMPARE(int(result), role);
		QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, waitLimit(5000));
	}

	void invalidInitGetsNoAcknowledgement_data() {
		QTest::addColumn<QString>("fault");
		QTest::newRow("other channel's name") << "name";
		QTest::newRow("wrong checksum") << "checksum";
		QTest::newRow("too short for its fields") << "short";
	}
	void invalidInitGetsNoAcknowledgement() {
		QFETCH(QString, fault);
		auto primary = startPrimary();
		QVERIFY(primary);
		QSignalSpy received(primary.get(), &SingleApplicationPrivate::receivedMessage);
		const QByteArray name = primary->blockServerName().toLatin1();
		const QByteArray valid = initBody(name, SingleApplicationPrivate::MessageLink, 1);
		QCOMPARE(valid.size(), 55);
		QByteArray init;
		if (fault == "name") {
			const QString other = SingleApplicationPrivate(SingleApplication::UserScope, "other").blockServerName();
			init = initBody(other.toLatin1(), SingleApplicationPrivate::MessageLink, 1);
		} else if (fault == "checksum") {
			init = initBody(name, SingleApplicationPrivate::MessageLink, 1, false);
		} else {
			init = valid.left(20);
		}

		MessageCapture capture;
		RawClient client(primary->serverName());
		QVERIFY(client.isConnected());
		client.write(frameHeader(init.size()));
		QTRY_COMPARE_WITH_TIMEOUT(client.acks(), 1, waitLimit(5000));
		client.write(init);
		QTRY_VERIFY_WITH_TIMEOUT(client.isDisconnected(), waitLimit(5000));
		QCOMPARE(client.acks(), 1);
		QCOMPARE(received.size(), 0);
		QCOMPARE(capture.count(QtWarningMsg, "init message is not valid"), 1);
	}

	void refusedInitMakesSendMessageFail() {
		auto primary = startPrimary();
		QVERIFY(primary);
		// Still reachable under its old name, the primary now expects another one.
		primary->mBlockServerName = SingleApplicationPrivate(SingleApplication::UserScope, "other").blockServerName();
		bool sent = true;
		QVERIFY(runBeside([&] {
			auto secondary = makeInstance();
			if (secondary->start(true, 1000) == Role::Secondary)
				sent = secondary->sendMessage("show", -1, SingleApplication::ReturnAfterAck);
		}));
		QVERIFY(!sent);
	}

	void bodyArrivingInPiecesIsReassembled() {
		auto primary = startPrimary();
		QVERIFY(primary);
		QSignalSpy received(primary.get(), &SingleApplicationPrivate::receivedMessage);
		auto client = linkedClient(*primary);
		QVERIFY(client);
		client->write(frameHeader(10));
		QTRY_COMPARE_WITH_TIMEOUT(client->acks(), 3, waitLimit(5000));
		client->write("hello");
		QTest::qWait(50);
		client->write("world");
		QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, waitLimit(5000));
		QCOMPARE(received.at(0).at(0).value<quint32>(), 7u);
		QCOMPARE(received.at(0).at(1).toByteArray(), QByteArray("helloworld"));
		QTRY_COMPARE_WITH_TIMEOUT(client->acks(), 4, waitLimit(5000));
	}

	// Regression: a body was everything available, so frames written together (by a client that
	// does not wait for each acknowledgement) became one message, or an init swallowed a message.
	void framesAreReadByTheirAnnouncedLength_data() {
		QTest::addColumn<bool>("initInFirstWrite");
		QTest::addColumn<QByteArrayList>("writes");
		QTest::addColumn<QByteArrayList>("messages");
		QTest::newRow("init and a message in one write")
		    << true << QByteArrayList{frame("show")} << QByteArrayList{"show"};
		QTest::newRow("two messages in one write")
		    << false << QByteArrayList{frame("show") + frame("sip:bob@example.org")}
		    << QByteArrayList{"show", "sip:bob@example.org"};
		QTest::newRow("an empty message between two")
		    << false << QByteArrayList{frame("a") + frame("") + frame("b")} << QByteArrayList{"a", "", "b"};
		QTest::newRow("a truncated body waits for the rest")
		    << false << QByteArrayList{frame("a") + frame("hello").left(10), "llo"} << QByteArrayList{"a", "hello"};
		QTest::newRow("a truncated header waits for the rest")
		    << false << QByteArrayList{frame("a") + frame("bc").left(3), frame("bc").mid(3) + frame("d")}
		    << QByteArrayList{"a", "bc", "d"};
	}
	void framesAreReadByTheirAnnouncedLength() {
		QFETCH(bool, initInFirstWrite);
		QFETCH(QByteArrayList, writes);
		QFETCH(QByteArrayList, messages);
		auto primary = startPrimary();
		QVERIFY(primary);
		QSignalSpy received(primary.get(), &SingleApplicationPrivate::receivedMessage);
		std::unique_ptr<RawClient> client;
		if (initInFirstWrite) {
			client = std::make_unique<RawClient>(primary->serverName());
			writes.first().prepend(
			    frame(initBody(primary->blockServerName().toLatin1(), SingleApplicationPrivate::MessageLink, 7)));
		} else {
			client = linkedClient(*primary);
		}
		QVERIFY(client);
		for (const QByteArray &bytes : writes) {
			client->write(bytes);
			QTest::qWait(50);
		}
		QTRY_COMPARE_WITH_TIMEOUT(received.size(), messages.size(), waitLimit(5000));
		for (int i = 0; i < messages.size(); ++i) {
			QCOMPARE(received.at(i).at(0).value<quint32>(), 7u);
			QCOMPARE(received.at(i).at(1).toByteArray(), messages.at(i));
		}
		// Header and body of every frame, the init's included, are acknowledged.
		QTRY_COMPARE_WITH_TIMEOUT(client->acks(), 2 * (int(messages.size()) + 1), waitLimit(5000));
		QVERIFY(client->isConnected());
	}

	void frameLengthOutOfBoundsIsDropped_data() {
		QTest::addColumn<qint64>("length");
		QTest::newRow("above the cap") << SingleApplicationPrivate::MaxFrameLength + 1;
		QTest::newRow("huge") << std::numeric_limits<qint64>::max();
		QTest::newRow("negative") << qint64(-1);
	}
	// Regression: a length announced by another process was waited for and buffered without bound.
	void frameLengthOutOfBoundsIsDropped() {
		QFETCH(qint64, length);
		auto primary = startPrimary();
		QVERIFY(primary);
		QSignalSpy received(primary.get(), &SingleApplicationPrivate::receivedMessage);
		auto client = linkedClient(*primary);
		QVERIFY(client);
		MessageCapture capture;
		client->write(frameHeader(length) + "trailing bytes");
		QTRY_VERIFY_WITH_TIMEOUT(client->isDisconnected(), waitLimit(5000));
		QCOMPARE(client->acks(), 2);
		QCOMPARE(received.size(), 0);
		QCOMPARE(capture.count(QtWarningMsg, "Dropped a frame"), 1);
	}

	void frameAtTheCapIsAccepted() {
		auto primary = startPrimary();
		QVERIFY(primary);
		QSignalSpy received(primary.get(), &SingleApplicationPrivate::receivedMessage);
		auto client = linkedClient(*primary);
		QVERIFY(client);
		const QByteArray body(SingleApplicationPrivate::MaxFrameLength, 'x');
		client->write(frameHeader(body.size()));
		QTRY_COMPARE_WITH_TIMEOUT(client->acks(), 3, waitLimit(5000));
		client->write(body);
		QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, waitLimit(Timeout));
		QCOMPARE(received.at(0).at(1).toByteArray().size(), body.size());
	}

	void inconsistentBlockIsResetAfterTheDelay() {
		// A primary that died while writing: present, but its checksum does not match.
		const auto block = channelWithBlock([](QSharedMemory &block, const QString &) {
			auto *info = static_cast<SingleApplicationPrivate::InstancesInfo *>(block.data());
			info->primary = true;
			info->primaryPid = 1;
			info->checksum = quint16(~checksumOf(block));
		});
		QVERIFY(block);
		auto instance = makeInstance();

		MessageCapture capture;
		instance->setInconsistentBlockResetDelay(150);
		QElapsedTimer time;
		time.start();
		QCOMPARE(instance->start(true, 1000), Role::Primary);
		QVERIFY(time.elapsed() >= 150);
		QCOMPARE(capture.count(QtWarningMsg, "inconsistent state from more than 5s"), 1);
		QCOMPARE(instance->primaryPid(), QCoreApplication::applicationPid());
	}

	// Guards a silent exit: the system can give blocks of two channels one key (keys come from file
	// inodes), and an instance that took another channel's live primary for its own ended as its
	// secondary. Regression ("another user"): a block of the channel whose primary was another
	// account's was trusted, and that account kept the program from starting.
	void blockOfAnotherChannelUnderTheKeyIsPassedBy_data() {
		QTest::addColumn<QByteArray>("channel"); // empty: the instance's own
		QTest::addColumn<QByteArray>("user");
		QTest::newRow("another channel") << QByteArray("another channel") << QByteArray();
		QTest::newRow("another user") << QByteArray() << QByteArray("mallory");
	}
	void blockOfAnotherChannelUnderTheKeyIsPassedBy() {
		QFETCH(QByteArray, channel);
		QFETCH(QByteArray, user);
		const auto block = channelWithBlock([&](QSharedMemory &block, const QString &key) {
			if (channel.isEmpty()) channel = key.toLatin1();
			occupyWithAnotherChannel(block, channel, user);
		});
		QVERIFY(block);
		auto instance = makeInstance();

		QCOMPARE(instance->start(true, 1000), Role::Primary);
		QCOMPARE(instance->primaryPid(), QCoreApplication::applicationPid());
		// The next instance of the channel finds that primary, and the other block is left as it was.
		QCOMPARE(makeInstance()->start(true, 1000), Role::Secondary);
		auto *info = static_cast<SingleApplicationPrivate::InstancesInfo *>(block->data());
		QVERIFY(info->primary);
		QCOMPARE(info->primaryPid, 1);
		QCOMPARE(QByteArray(info->channel), channel);
		QCOMPARE(QByteArray(info->primaryUser), user);
	}

	// Regression: another program's segment under the channel's key (the system derives keys from
	// file inodes, so unrelated files share them) was waited on for 5 s, then written over as the
	// channel's block, past its end when it was smaller.
	void segmentOfAnotherProgramUnderTheKeyIsLeftAlone_data() {
		QTest::addColumn<int>("size");
		QTest::newRow("smaller than a block") << 64;
		QTest::newRow("larger than a block") << 4096;
	}
	void segmentOfAnotherProgramUnderTheKeyIsLeftAlone() {
		QFETCH(int, size);
		const QByteArray contents(size, '\xa5');
		const auto segment = channelWithSegment(size, [&](QSharedMemory &segment, const QString &) {
			std::memcpy(segment.data(), contents.constData(), size);
		});
		QVERIFY(segment);
		const auto seen = [&] { return QByteArray(static_cast<const char *>(segment->constData()), size); };
		auto primary = makeInstance();

		QCOMPARE(primary->start(true, 1000), Role::Primary);
		QCOMPARE(seen(), contents);
		checkNextStartReaches(*primary);
		QCOMPARE(seen(), contents);
	}

	// Regression: the block's lock was a system semaphore keyed by a file in the temporary folder; one
	// held under that key by another program (any account can make it, and the keys of unrelated
	// files collide) kept every start waiting for ever.
	void semaphoreHeldUnderTheChannelsKeyKeepsNoStartWaiting() {
		auto primary = makeInstance();
		QSystemSemaphore held(primary->blockServerName(), 0, QSystemSemaphore::Create);
		std::atomic<bool> done{false};
		Role role = Role::Refused;
		QThread *here = QThread::currentThread();
		std::thread thread([&] {
			role = primary->start(true, 1000);
			// The primary's server ends with it, in this thread.
			if (primary->mServer) primary->mServer->moveToThread(here);
			done = true;
		});
		const bool started = QTest::qWaitFor([&] { return done.load(); }, waitLimit(Timeout));
		if (!started) held.release(); // a start still waiting on it goes on, so that its thread ends
		thread.join();
		QVERIFY(started);
		QCOMPARE(role, Role::Primary);
		checkNextStartReaches(*primary);
	}

	// Regression: an instance cleared a block left behind by attaching and detaching; between
	// the creation of a block and its creator's attach, that deleted it, and the creator ended
	// with "Unable to create block.". A block showing a primary that does not run (another account
	// can write one) leaves them one all the same.
	void simultaneousFirstStartsMakeOnePrimary_data() {
		QTest::addColumn<bool>("forgedBlock");
		QTest::addColumn<bool>("runtimeFolder");
		QTest::newRow("no block yet") << false << true;
		QTest::newRow("a block showing a primary that does not listen") << true << true;
		// Guards the lock of the block where there is no endpoint, and the block tells the primary.
		QTest::newRow("no runtime folder of the user's own") << false << false;
	}
	void simultaneousFirstStartsMakeOnePrimary() {
		QFETCH(bool, forgedBlock);
		QFETCH(bool, runtimeFolder);
		constexpr int Instances = 6;
		constexpr int Rounds = 25;
		MessageCapture capture;
		for (int round = 0; round < Rounds; ++round) {
			mChannel = QUuid::createUuid().toString(QUuid::WithoutBraces);
			const auto block = forgedBlock ? channelWithBlock(forgePrimaryBlock) : nullptr;
			if (forgedBlock) QVERIFY(block);
			std::vector<std::unique_ptr<SingleApplicationPrivate>> instances;
			for (int i = 0; i < Instances; ++i) {
				instances.push_back(makeInstance());
				if (!runtimeFolder) withoutRuntimeFolder(*instances.back());
			}
			std::vector<Role> roles(Instances, Role::Refused);
			std::atomic<int> ready{0};
			std::vector<std::thread> threads;
			QThread *here = QThread::currentThread();
			for (int i = 0; i < Instances; ++i)
				threads.emplace_back([&, i] {
					++ready;
					while (ready.load() < Instances) {
					}
					roles[i] = instances[i]->start(true, 1000);
					// The primary's server ends with it, in this thread.
					if (instances[i]->mServer) instances[i]->mServer->moveToThread(here);
				});
			for (auto &thread : threads)
				thread.join();
			QCOMPARE(std::count(roles.begin(), roles.end(), Role::Primary), 1);
			QCOMPARE(std::count(roles.begin(), roles.end(), Role::Secondary), Instances - 1);
		}
		QCOMPARE(capture.count(QtCriticalMsg, "SingleApplication"), 0);
	}

	// Regression: once the other channel's block had gone, the channel's first key was free again
	// and the next instance took it, becoming a second primary that no secondary could reach.
	void primaryBehindAKeyFreedSinceIsFound() {
		auto block = channelWithBlock([](QSharedMemory &block, const QString &) { occupyWithAnotherChannel(block); });
		QVERIFY(block);
		auto primary = makeInstance();
		QCOMPARE(primary->start(true, 1000), Role::Primary);
		block.reset(); // its last holder gone, the other channel's block goes
		QVERIFY(!SingleApplicationPrivate::blockHandle(primary->blockServerName())->attach());

		checkNextStartReaches(*primary);
	}

	// Regression: instances starting together remove the files their keys come from while others
	// read them, and a handle fails for a moment. A start that met that on the first key passed the
	// key by and made a block of its own under the next: without an endpoint, a second primary.
	void aKeyFailingForAMomentIsTriedAgain() {
		auto primary = makeInstance();
		withoutRuntimeFolder(*primary);
		QCOMPARE(primary->start(true, 1000), Role::Primary);

		auto next = makeInstance();
		withoutRuntimeFolder(*next);
		QTemporaryDir folder;
		const QString firstKey = next->probeKey(0);
		// Every handle of the first key fails until the start has tried it once to make the block.
		auto failing = std::make_shared<int>(5);
		next->mMakeHandle = [firstKey, failing, path = folder.path()](const QString &key) {
			auto handle = SingleApplicationPrivate::blockHandle(key);
			if (key == firstKey && (*failing)-- > 0) handle->setNativeKey(QDir(path).filePath("missing/" + key));
			return handle;
		};
		QCOMPARE(next->start(true, 1000), Role::Secondary);
		QCOMPARE(next->primaryPid(), QCoreApplication::applicationPid());
	}

	// Regression: any local account can work out the channel's keys; a block it made there first,
	// which this user may not open, ended the start with "Unable to create block.".
	void blocksThisUserCannotOpenArePassedBy_data() {
		QTest::addColumn<int>("refusedKeys");
		QTest::newRow("the first key") << 1;
		QTest::newRow("every key") << int(SingleApplicationPrivate::MaxKeyProbes);
	}
	void blocksThisUserCannotOpenArePassedBy() {
		QFETCH(int, refusedKeys);
		QTemporaryDir folder;
		MessageCapture capture;
		auto primary = refusingKeys(makeInstance(), refusedKeys, folder.path());
		QCOMPARE(primary->start(true, 1000), Role::Primary);
		QCOMPARE(primary->primaryPid(), QCoreApplication::applicationPid());

		// The next start of the channel meets the same refusals and still reaches that primary.
		checkNextStartReaches(*primary, [&] { return refusingKeys(makeInstance(), refusedKeys, folder.path()); });
		QCOMPARE(capture.count(QtCriticalMsg, "SingleApplication"), 0);
	}

	// Regression: any local account can write a block under the channel's keys; one showing a primary
	// of this user made every start a secondary that reached nobody and ended.
	void blockShowingAPrimaryThatDoesNotListenIsNoPrimary_data() {
		QTest::addColumn<bool>("endpointLeftBehind");
		QTest::newRow("no endpoint") << false;
		QTest::newRow("an endpoint left behind") << true;
	}
	void blockShowingAPrimaryThatDoesNotListenIsNoPrimary() {
		QFETCH(bool, endpointLeftBehind);
		const auto block = channelWithBlock(forgePrimaryBlock);
		QVERIFY(block);
		auto primary = makeInstance();
		if (endpointLeftBehind) QVERIFY(leaveEndpointBehind(primary->serverName()));

		QCOMPARE(primary->start(true, 1000), Role::Primary);
		QCOMPARE(primary->primaryPid(), QCoreApplication::applicationPid());
		checkNextStartReaches(*primary);
	}

	// Guards the endpoint of a running primary: a start that goes on without the start-up lock
	// (another start held it too long) runs beside the others, and listening takes an endpoint over.
	void listeningPrimarySurvivesAStartWithoutTheLock() {
		auto primary = startPrimary();
		QVERIFY(primary);
		const SingleApplicationStartLock held(primary->startLockPath(), 0);
		QVERIFY(held.isLocked());

		MessageCapture capture;
		checkNextStartReaches(*primary, [&] {
			auto instance = makeInstance();
			instance->mStartLockWait = 20;
			return instance;
		});
		QVERIFY(capture.count(QtWarningMsg, "Starting without the start-up lock") > 0);
	}

	// Regression: a primary that was quitting still acknowledged what came, which it would never run,
	// and the start that sent it ended as if it had been heard. Once it ends it takes nothing: a
	// message on a link made before is refused, and the start that sent it, deciding again, is the
	// primary the next start reaches.
	void anEndingPrimaryTakesNoMessage() {
		auto primary = startPrimary();
		QVERIFY(primary);
		QSignalSpy received(primary.get(), &SingleApplicationPrivate::receivedMessage);
		auto client = linkedClient(*primary);
		QVERIFY(client);
		// A secondary linked, which sends once the primary has begun to end.
		auto secondary = makeInstance();
		std::atomic<bool> linked{false}, ending{false}, done{false};
		bool sent = true;
		std::thread beside([&] {
			linked = secondary->start(true, 1000) == Role::Secondary &&
			         secondary->connectToPrimary(Timeout, SingleApplicationPrivate::MessageLink);
			while (linked && !ending)
				QThread::msleep(5);
			if (linked) sent = secondary->sendMessage("show", -1, SingleApplication::ReturnAfterAck);
			done = true;
		});
		const bool wasLinked = QTest::qWaitFor([&] { return linked.load() || done.load(); }, waitLimit(Timeout));
		primary->stopTakingMessages();
		ending = true;
		const bool finished = QTest::qWaitFor([&] { return done.load(); }, waitLimit(Timeout));
		beside.join();
		QVERIFY(wasLinked && linked);
		QVERIFY(finished);
		QVERIFY(!sent);
		client->write(frame("show"));
		QTRY_VERIFY_WITH_TIMEOUT(client->isDisconnected(), waitLimit(Timeout));
		QCOMPARE(client->acks(), 2);
		QCOMPARE(received.size(), 0);

		QCOMPARE(secondary->startAgain(true, 1000), Role::Primary);
		// The one that ended leaves the block as the new primary wrote it.
		primary.reset();
		QCOMPARE(secondary->primaryPid(), QCoreApplication::applicationPid());
		checkNextStartReaches(*secondary);
	}

	// A data folder whose holder is ending is waited for as long as it takes a program to end, and
	// taken once it has; a holder that does not end is said to be ending. Regression: the start ended
	// after the wait for a holder that does not answer, saying the folder was in use; and one that
	// read the record the holder empties as it lets go took it for a program starting, and gave up.
	void aFolderWhoseHolderIsEndingIsWaitedFor_data() {
		QTest::addColumn<bool>("ends");
		QTest::addColumn<bool>("emptiesFirst");
		QTest::newRow("it ends") << true << false;
		QTest::newRow("it empties its record, then ends") << true << true;
		QTest::newRow("it does not end") << false << false;
	}
	void aFolderWhoseHolderIsEndingIsWaitedFor() {
		QFETCH(bool, ends);
		QFETCH(bool, emptiesFirst);
		QTemporaryDir folder;
		const QString lockPath = folder.filePath("orvelle.lock");
		auto holder = std::make_unique<SingleApplicationFolderLock>(lockPath);
		QCOMPARE(holder->state(), SingleApplicationFolderLock::State::Held);
		holder->describe({QCoreApplication::applicationPid(), QString(), QString(), true});
		auto primary = startPrimary();
		QVERIFY(primary);
		constexpr int HolderEndsAfter = 300;
		std::thread ending([&] {
			if (!ends) return;
			if (emptiesFirst) {
				// What the holder's end does before it unlocks, drawn out.
				QThread::msleep(HolderEndsAfter / 2);
				QFile(lockPath).resize(0);
			}
			QThread::msleep(HolderEndsAfter);
			holder.reset();
		});
		QElapsedTimer time;
		time.start();
		const Role role = primary->holdFolder(lockPath, 1000, 50, ends ? waitLimit(Timeout) : 600);
		const qint64 waited = time.elapsed();
		ending.join();
		QCOMPARE(role, ends ? Role::Primary : Role::Refused);
		QVERIFY2(waited >= (ends ? HolderEndsAfter : 600), qPrintable(QString::number(waited)));
		QCOMPARE(primary->folderHolderEnding(), !ends);
	}

private:
	// Makes block, under the channel's first key, a whole block of that channel showing a primary of
	// this user that does not run: what another account can write there.
	static void forgePrimaryBlock(QSharedMemory &block, const QString &key) {
		occupyWithAnotherChannel(block, key.toLatin1(), SingleApplicationPrivate::getUsername().toUtf8());
	}

	static quint16 checksumOf(const QSharedMemory &block) {
		return qChecksum(QByteArrayView(static_cast<const char *>(block.constData()),
		                                offsetof(SingleApplicationPrivate::InstancesInfo, checksum)),
		                 Qt::ChecksumIso3309);
	}

	static void withoutRuntimeFolder(SingleApplicationPrivate &instance) {
		instance.mRuntimeFolder.clear();
		instance.mBlockServerName = instance.genBlockServerName();
	}

	// A socket file at name with nothing listening: what a primary that crashed leaves.
	static bool leaveEndpointBehind(const QString &name) {
		sockaddr_un address{};
		address.sun_family = AF_UNIX;
		const QByteArray path = QFile::encodeName(name);
		if (size_t(path.size()) >= sizeof(address.sun_path)) return false;
		const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
		if (fd < 0) return false;
		std::memcpy(address.sun_path, path.constData(), path.size());
		const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
		::close(fd);
		return bound && QFileInfo::exists(name);
	}

	// The instance, its first count keys standing for blocks the system refuses this user: their
	// handles name a key file in a folder that does not exist, so attaching and creating fail.
	static std::unique_ptr<SingleApplicationPrivate> refusingKeys(std::unique_ptr<SingleApplicationPrivate> instance,
	                                                              int count, const QString &folder) {
		QStringList refused;
		for (int probe = 0; probe < count; ++probe)
			refused << instance->probeKey(probe);
		instance->mMakeHandle = [refused, folder](const QString &key) {
			auto handle = SingleApplicationPrivate::blockHandle(key);
			if (refused.contains(key)) handle->setNativeKey(QDir(folder).filePath("missing/" + key));
			return handle;
		};
		return instance;
	}

	// Makes block (under the channel's first key) a whole block of channel with a live primary of
	// user.
	static void occupyWithAnotherChannel(QSharedMemory &block, const QByteArray &channel = "another channel",
	                                     const QByteArray &user = {}) {
		auto *info = static_cast<SingleApplicationPrivate::InstancesInfo *>(block.data());
		info->primary = true;
		info->secondary = 0;
		info->primaryPid = 1;
		qstrncpy(info->primaryUser, user.constData(), sizeof(info->primaryUser));
		qstrncpy(info->channel, channel.constData(), sizeof(info->channel));
		info->checksum = checksumOf(block);
	}
};

ORVELLE_TEST(SingleApplicationTest)
#include "SingleApplicationTest.moc"
