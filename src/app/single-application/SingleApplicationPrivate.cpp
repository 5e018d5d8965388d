#include "SingleApplicationPrivate.h"

#include "SingleApplicationFolderLock.h"
#include "SingleApplicationStartLock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QThread>
#include <cstddef>
#include <cstring>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

static_assert(sizeof(SingleApplicationPrivate::InstancesInfo) == SingleApplicationPrivate::BlockSize);
static_assert(offsetof(SingleApplicationPrivate::InstancesInfo, secondary) == 4);
static_assert(offsetof(SingleApplicationPrivate::InstancesInfo, primaryPid) == 8);
static_assert(offsetof(SingleApplicationPrivate::InstancesInfo, primaryUser) == 16);
static_assert(offsetof(SingleApplicationPrivate::InstancesInfo, channel) == 144);
static_assert(offsetof(SingleApplicationPrivate::InstancesInfo, checksum) == 192);

namespace {
constexpr char Ack = '\n';
// The channel's wire format is the Qt 5.6 data stream format.
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_5_6;

// Time left of a wait: no limit for a negative timeout, never less than zero otherwise (a
// bounded wait must not turn into an endless one once its time has run out).
int remainingTime(int timeout, const QElapsedTimer &timer) {
	if (timeout < 0) return -1;
	return static_cast<int>(qMax<qint64>(0, timeout - timer.elapsed()));
}

// An answer already buffered counts: waitForReadyRead only reports new data.
bool waitForData(QLocalSocket *socket, int timeout) {
	return socket->bytesAvailable() > 0 || socket->waitForReadyRead(timeout);
}

const char *sharedMemoryErrorName(QSharedMemory::SharedMemoryError error) {
	switch (error) {
	case QSharedMemory::NoError:
		return "NoError";
	case QSharedMemory::PermissionDenied:
		return "PermissionDenied";
	case QSharedMemory::InvalidSize:
		return "InvalidSize";
	case QSharedMemory::KeyError:
		return "KeyError";
	case QSharedMemory::AlreadyExists:
		return "AlreadyExists";
	case QSharedMemory::NotFound:
		return "NotFound";
	case QSharedMemory::LockError:
		return "LockError";
	case QSharedMemory::OutOfResources:
		return "OutOfResources";
	case QSharedMemory::UnknownError:
		break;
	}
	return "UnknownError";
}
} // namespace

void SingleApplicationPrivate::InstancesInfo::setPrimaryUser(const QString &user) {
	const QByteArray utf8 = user.toUtf8().left(sizeof(primaryUser) - 1);
	std::memcpy(primaryUser, utf8.constData(), utf8.size());
	primaryUser[utf8.size()] = '\0';
}

SingleApplicationPrivate::SingleApplicationPrivate(SingleApplication::Options options, const QString &userData,
                                                   QObject *parent)
    : QObject(parent), mOptions(options) {
	if (!userData.isEmpty()) addAppData(userData);
	mRuntimeFolder = runtimeFolder();
	mBlockServerName = genBlockServerName();
}

SingleApplicationPrivate::~SingleApplicationPrivate() {
	// An instance starting meanwhile must not meet the block half released.
	const SingleApplicationStartLock startLock(startLockPath(), mStartLockWait);
	if (mSocket) {
		mSocket->close();
		delete mSocket;
	}
	leavePrimaryRole();
	mMemory.reset();
}

void SingleApplicationPrivate::leavePrimaryRole() {
	if (!mServer) return;
	mServer->close();
	// Once it stopped taking messages the block showed no primary, and a start may have taken the role.
	if (!mEnding && mMemory && mMemory->isAttached()) {
		InstancesInfo *info = block();
		info->primary = false;
		info->primaryPid = -1;
		info->primaryUser[0] = '\0';
		info->checksum = blockChecksum();
	}
	// The server's client sockets report their end to this object: delete them while it is whole.
	delete mServer;
	mServer = nullptr;
}

SingleApplicationPrivate::Role SingleApplicationPrivate::holdFolder(const QString &lockPath, int connectTimeout,
                                                                    int waitMs, int endingWaitMs) {
	// A secondary hands over to its channel's primary, which holds the folder.
	if (!isPrimary()) return Role::Secondary;
	QElapsedTimer time;
	time.start();
	mHolderEnding = false;
	bool toldEnding = false;
	for (bool again = false;; again = true) {
		auto lock = std::make_unique<SingleApplicationFolderLock>(lockPath, again);
		if (lock->state() != SingleApplicationFolderLock::State::Elsewhere) {
			lock->describe({QCoreApplication::applicationPid(), serverName(), mBlockServerName});
			mFolderLock = std::move(lock);
			return Role::Primary;
		}
		// Its holder may still be starting (it writes where it listens once it holds the folder), or
		// ending: it is asked again until it answers, lets go, or the wait is over.
		const SingleApplicationFolderLock::Holder holder = SingleApplicationFolderLock::holder(lockPath);
		if (holder.ending && !toldEnding)
			qInfo().noquote() << "SingleApplication: The folder is held by process" << holder.pid
			                  << "which is ending: this start waits for its end.";
		// A holder once seen ending is waited for as one: as it lets go it empties its record
		// before it unlocks, and read then it would look like a program still starting.
		toldEnding = toldEnding || holder.ending;
		const int limit = toldEnding ? endingWaitMs : waitMs;
		const int left = int(qMax<qint64>(0, limit - time.elapsed()));
		if (joinPrimary(holder.endpoint, holder.channel, connectTimeout, left)) return Role::Secondary;
		if (time.elapsed() >= limit) {
			mHolderEnding = toldEnding;
			qWarning().noquote() << "SingleApplication: The folder is held by process" << holder.pid
			                     << (holder.ending ? "which is still ending." : "which does not answer.");
			return Role::Refused;
		}
		QThread::msleep(50);
	}
}

bool SingleApplicationPrivate::folderHolderEnding() const {
	return mHolderEnding;
}

void SingleApplicationPrivate::stopTakingMessages() {
	if (!mServer || mEnding) return;
	mEnding = true;
	// A start meanwhile finds the primary whole, or gone.
	const SingleApplicationStartLock startLock(startLockPath(), mStartLockWait);
	mServer->close();
	for (QLocalSocket *socket : mConnectionMap.keys())
		dropConnection(socket);
	if (mMemory && mMemory->isAttached()) {
		InstancesInfo *info = block();
		info->primary = false;
		info->primaryPid = -1;
		info->primaryUser[0] = '\0';
		info->checksum = blockChecksum();
	}
	// Nothing listens any more: a start from another channel waits for the folder rather than asking.
	if (mFolderLock) mFolderLock->describe({QCoreApplication::applicationPid(), QString(), mBlockServerName, true});
}

SingleApplicationPrivate::Role SingleApplicationPrivate::startAgain(bool allowSecondary, int timeout) {
	delete mSocket;
	mSocket = nullptr;
	mJoinedEndpoint.clear();
	mJoinedChannel.clear();
	mMemory.reset();
	return start(allowSecondary, timeout);
}

bool SingleApplicationPrivate::joinPrimary(const QString &endpoint, const QString &channel, int connectTimeout,
                                           int answerTimeout) {
	static const QRegularExpression ChannelName(QStringLiteral("^[A-Za-z0-9+_=]{44}$"));
	if (endpoint.isEmpty() || !QDir::isAbsolutePath(endpoint) || endpoint == serverName() ||
	    !ChannelName.match(channel).hasMatch())
		return false;
#ifdef Q_OS_UNIX
	// Whoever could write the file could name another's endpoint: only a socket of this user's is asked.
	struct stat info;
	if (::lstat(QFile::encodeName(endpoint).constData(), &info) != 0 || !S_ISSOCK(info.st_mode) ||
	    info.st_uid != ::geteuid())
		return false;
#endif
	mJoinedEndpoint = endpoint;
	mJoinedChannel = channel;
	// Numbered as a secondary there: the primary knows its peers by the number they announce.
	const quint32 number = mInstanceNumber;
	mInstanceNumber = 1;
	delete mSocket;
	mSocket = new QLocalSocket();
	mSocket->connectToServer(endpoint, QIODevice::ReadWrite);
	if (mSocket->state() == QLocalSocket::ConnectingState) mSocket->waitForConnected(connectTimeout);
	// A primary that listens answers once its event loop runs, which may take its start.
	if (mSocket->state() != QLocalSocket::ConnectedState ||
	    !writeConfirmedMessage(answerTimeout, initMessage(MessageLink))) {
		delete mSocket;
		mSocket = nullptr;
		mJoinedEndpoint.clear();
		mJoinedChannel.clear();
		mInstanceNumber = number;
		return false;
	}
	const SingleApplicationStartLock startLock(startLockPath(), mStartLockWait);
	leavePrimaryRole();
	return true;
}

SingleApplicationPrivate::Role SingleApplicationPrivate::start(bool allowSecondary, int timeout) {
	// One instance of the channel at a time looks at the block and writes it: the removal of a block
	// left behind (attach, then detach) would otherwise delete the block another instance has just
	// made, before that one could attach to it.
	const SingleApplicationStartLock startLock(startLockPath(), mStartLockWait);
	// Instances started together are spread apart before they look at the block. An instance
	// that finds none (the usual start) does not wait: creating the block is atomic, and one met
	// half written is waited for below.
	if (anyChannelBlock()) randomSleep();
	if (!findChannelBlock()) {
		// None yet: every instance of the channel walks the same keys and stops at the first
		// block that is its channel's or new. Any local account can work the keys out and make a
		// block there first, which this user may not even open: such a key is passed by too.
		for (int probe = 0; probe < MaxKeyProbes; ++probe) {
			if (openBlock(probeKey(probe))) {
				awaitConsistentBlock();
				if (!blockOfAnotherChannel()) break;
			}
			mMemory.reset();
		}
		if (!mMemory)
			qWarning("SingleApplication: No key of the channel holds a block this user can use: the instances "
			         "find each other by their endpoint alone.");
	}

	if (takePrimaryRole()) {
		startPrimary();
		return Role::Primary;
	}
	if (!allowSecondary) {
		connectToPrimary(timeout, DuplicateInstance);
		return Role::Refused;
	}
	startSecondary();
	if (mOptions & SingleApplication::AnnounceSecondaries) connectToPrimary(timeout, SecondaryStarted);
	return Role::Secondary;
}

// The endpoint lies in the user's own folder, so a primary that listens there is this user's, and
// one that does not listen is no primary, whatever a block says: any local account can write a
// block under the channel's keys. Only without such a folder does the block tell.
bool SingleApplicationPrivate::takePrimaryRole() {
	const QString name = serverName();
	if (name.isEmpty() ? mMemory && block()->primary : primaryListens()) return false;
	mServer = new QLocalServer();
	mServer->setSocketOptions(mOptions & SingleApplication::UserScope ? QLocalServer::UserAccessOption
	                                                                  : QLocalServer::WorldAccessOption);
	connect(mServer, &QLocalServer::newConnection, this, &SingleApplicationPrivate::slotConnectionEstablished);
	if (name.isEmpty()) {
		qWarning("SingleApplication: No runtime folder of the user's own: other instances cannot reach this one.");
		return true;
	}
	// Nobody answered just now: what lies there was left by a primary that crashed. Listening takes
	// the name over in any case, so the question comes right before, even when a start-up lock holds
	// the other starts back (one whose wait gave up runs beside them).
	QLocalServer::removeServer(name);
	if (!mServer->listen(name))
		qWarning().noquote() << "SingleApplication: Unable to listen for other instances:" << mServer->errorString();
	return true;
}

bool SingleApplicationPrivate::primaryListens() const {
	const QString name = serverName();
	if (name.isEmpty()) return false;
	// A local endpoint answers at once: connected, or refused.
	QLocalSocket socket;
	socket.connectToServer(name);
	return socket.state() == QLocalSocket::ConnectedState ||
	       (socket.state() == QLocalSocket::ConnectingState && socket.waitForConnected(1000));
}

QString SingleApplicationPrivate::probeKey(int probe) const {
	return probe == 0 ? mBlockServerName : mBlockServerName + QLatin1Char('-') + QString::number(probe);
}

// The channel's block may sit behind a later key than the first free one: its primary took the
// next key while the first held another channel's block, which may have gone since. Taking the
// first free key then would make a second primary, so every key is looked at before one is taken.
bool SingleApplicationPrivate::findChannelBlock() {
	for (int probe = 0; probe < MaxKeyProbes; ++probe) {
		const QString key = probeKey(probe);
		removeAbandonedBlock(key);
		if (!attachedTo(key, false)) continue;
		// Only a whole block tells its channel; one being written is left to the walk below.
		if (isBlockSized() && blockChecksum() == block()->checksum && !blockOfAnotherChannel()) return true;
		mMemory.reset();
	}
	mMemory.reset();
	return false;
}

// Waits until the block is whole. Another instance may be writing it: one of another channel
// sharing the key, or one that went on without the start-up lock. A block that stays inconsistent
// is taken for the remains of a primary that died while writing it, and set up anew.
void SingleApplicationPrivate::awaitConsistentBlock() {
	QElapsedTimer time;
	time.start();
	while (blockChecksum() != block()->checksum) {
		if (time.elapsed() > mResetDelay) {
			qWarning("SingleApplication: Shared memory block has been in an inconsistent state from more than 5s. "
			         "Assuming primary instance failure.");
			initializeMemoryBlock();
			return;
		}
		randomSleep();
	}
}

bool SingleApplicationPrivate::anyChannelBlock() const {
	for (int probe = 0; probe < MaxKeyProbes; ++probe)
		if (mMakeHandle(probeKey(probe))->attach(QSharedMemory::ReadOnly)) return true;
	return false;
}

std::unique_ptr<QSharedMemory> SingleApplicationPrivate::blockHandle(const QString &key) {
	auto handle = std::make_unique<QSharedMemory>();
	handle->setNativeKey(QSharedMemory(key).nativeKey());
	return handle;
}

bool SingleApplicationPrivate::isBlockSized() const {
	return mMemory->size() == BlockSize;
}

void SingleApplicationPrivate::removeAbandonedBlock(const QString &key) const {
	// Attaching and detaching once removes a block that its last holder left behind without
	// detaching (a crash), so a fresh one is created in its place.
	mMakeHandle(key)->attach();
}

namespace {
// Instances of one channel starting together make and remove the files the system derives its
// keys from, the block's and its lock's: a handle reading a key while another instance removes
// them fails for a moment ("ftok failed", "unable to set key on lock"). To a start that makes the
// block, one made or gone meanwhile is such a moment too.
bool failsForAMoment(QSharedMemory::SharedMemoryError error, bool creating) {
	if (error == QSharedMemory::KeyError || error == QSharedMemory::LockError) return true;
	return creating && (error == QSharedMemory::AlreadyExists || error == QSharedMemory::NotFound);
}
} // namespace

bool SingleApplicationPrivate::attachedTo(const QString &key, bool create) {
	for (int attempt = 0;; ++attempt) {
		mMemory = mMakeHandle(key);
		if (mMemory->attach()) return true;
		if (create && mMemory->create(BlockSize)) {
			initializeMemoryBlock();
			return true;
		}
		if (attempt == KeyRetries || !failsForAMoment(mMemory->error(), create)) return false;
		randomSleep();
	}
}

// Opens (or creates and initialises) the block of key. A failure leaves the key to the next one:
// what the system refuses here may be another account's block, and what lies there another
// program's segment.
bool SingleApplicationPrivate::openBlock(const QString &key) {
	removeAbandonedBlock(key);
	if (!attachedTo(key, true)) {
		qWarning().noquote() << "SingleApplication: Unable to create block." << mMemory->errorString();
		return false;
	}
	// Keys come from file inodes, which unrelated files share: a segment of another size is another
	// program's, not the channel's to read or write.
	if (isBlockSized()) return true;
	qWarning("SingleApplication: Another program's shared memory lies under a key of the channel; the next key "
	         "is tried.");
	return false;
}

// A whole block made for another channel, or, in a user's scope, whose primary is another user's:
// its key may have been taken first by another account of the machine. An inconsistent one is
// left to the reset below.
bool SingleApplicationPrivate::blockOfAnotherChannel() const {
	const InstancesInfo *info = block();
	if (blockChecksum() != info->checksum) return false;
	if (qstrncmp(info->channel, mBlockServerName.toLatin1().constData(), sizeof(info->channel)) != 0) return true;
	if (!(mOptions & SingleApplication::UserScope) || !info->primary) return false;
	const QByteArray recorded(info->primaryUser, qstrnlen(info->primaryUser, sizeof(info->primaryUser)));
	InstancesInfo own;
	own.setPrimaryUser(getUsername());
	return recorded != QByteArray(own.primaryUser);
}

QString SingleApplicationPrivate::genBlockServerName() const {
	QCryptographicHash hash(QCryptographicHash::Sha256);
	hash.addData(QByteArrayView("SingleApplication", 17));
	hash.addData(QCoreApplication::applicationName().toUtf8());
	hash.addData(QCoreApplication::organizationName().toUtf8());
	hash.addData(QCoreApplication::organizationDomain().toUtf8());
	if (!mAppData.isEmpty()) hash.addData(mAppData.join(QString()).toUtf8());
	if (!(mOptions & SingleApplication::OmitAppVersion)) hash.addData(QCoreApplication::applicationVersion().toUtf8());
	if (!(mOptions & SingleApplication::OmitAppPath)) hash.addData(QCoreApplication::applicationFilePath().toUtf8());
	if (mOptions & SingleApplication::UserScope) hash.addData(getUsername().toUtf8());
	// The block's key comes from a file of the temporary folder, and the primary's endpoint lies
	// in the runtime folder: an instance under other ones can never reach it, so that is another
	// channel. Named apart, its block is passed by when the system gives both blocks one key
	// (keys come from file inodes, which are reused).
	hash.addData(QDir::tempPath().toUtf8());
	hash.addData(mRuntimeFolder.toUtf8());
	return QString::fromLatin1(hash.result().toBase64().replace('/', '_'));
}

QString SingleApplicationPrivate::runtimeFolder() {
	const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
	if (folder.isEmpty()) return {};
#ifdef Q_OS_UNIX
	// Only the user may enter it: whoever else could would take the endpoint's name first, and
	// hear what the instances send there.
	struct stat info;
	if (::lstat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
	    info.st_uid != ::geteuid() || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
		return {};
#endif
	return folder;
}

QString SingleApplicationPrivate::serverName() const {
	return mRuntimeFolder.isEmpty() ? QString() : mRuntimeFolder + QLatin1Char('/') + mBlockServerName;
}

QString SingleApplicationPrivate::startLockPath() const {
	if (mRuntimeFolder.isEmpty()) return QDir::temp().filePath(mBlockServerName + QStringLiteral(".lock"));
	return serverName() + QStringLiteral(".lock");
}

QString SingleApplicationPrivate::getUsername() {
	QString name;
#ifdef Q_OS_UNIX
	passwd entry;
	passwd *found = nullptr;
	char buffer[4096];
	if (getpwuid_r(geteuid(), &entry, buffer, sizeof(buffer), &found) == 0 && found)
		name = QString::fromLocal8Bit(found->pw_name);
#endif
	if (name.isEmpty()) name = qEnvironmentVariable("USER");
	return name;
}

SingleApplicationPrivate::InstancesInfo *SingleApplicationPrivate::block() const {
	return static_cast<InstancesInfo *>(mMemory->data());
}

quint16 SingleApplicationPrivate::blockChecksum() const {
	return qChecksum(QByteArrayView(static_cast<const char *>(mMemory->constData()), offsetof(InstancesInfo, checksum)),
	                 Qt::ChecksumIso3309);
}

void SingleApplicationPrivate::initializeMemoryBlock() {
	InstancesInfo *info = block();
	info->primary = false;
	info->secondary = 0;
	info->primaryPid = -1;
	info->primaryUser[0] = '\0';
	qstrncpy(info->channel, mBlockServerName.toLatin1().constData(), sizeof(info->channel));
	info->checksum = blockChecksum();
}

void SingleApplicationPrivate::startPrimary() {
	if (mMemory) {
		InstancesInfo *info = block();
		info->primary = true;
		info->primaryPid = QCoreApplication::applicationPid();
		info->setPrimaryUser(getUsername());
		info->checksum = blockChecksum();
	}
	mInstanceNumber = 0;
}

void SingleApplicationPrivate::startSecondary() {
	// Without a block there is no count: every secondary is the first.
	if (!mMemory) {
		mInstanceNumber = 1;
		return;
	}
	InstancesInfo *info = block();
	info->secondary += 1;
	info->checksum = blockChecksum();
	mInstanceNumber = info->secondary;
}

bool SingleApplicationPrivate::connectToPrimary(int timeout, ConnectionType connectionType) {
	QElapsedTimer time;
	time.start();
	if (!mSocket) mSocket = new QLocalSocket();
	if (mSocket->state() == QLocalSocket::ConnectedState) return true;
	const QString name = primaryEndpoint();
	if (name.isEmpty()) return false;

	for (;;) {
		randomSleep();
		if (mSocket->state() != QLocalSocket::ConnectingState) mSocket->connectToServer(name, QIODevice::ReadWrite);
		if (mSocket->state() == QLocalSocket::ConnectingState) mSocket->waitForConnected(remainingTime(timeout, time));
		if (mSocket->state() == QLocalSocket::ConnectedState) break;
		if (time.elapsed() >= timeout) return false;
	}

	return writeConfirmedMessage(remainingTime(timeout, time), initMessage(connectionType));
}

QByteArray SingleApplicationPrivate::initMessage(ConnectionType connectionType) const {
	QByteArray init;
	QDataStream stream(&init, QIODevice::WriteOnly);
	stream.setVersion(StreamVersion);
	stream << primaryChannel().toLatin1();
	stream << static_cast<qint8>(connectionType);
	stream << mInstanceNumber;
	stream << qChecksum(QByteArrayView(init), Qt::ChecksumIso3309);
	return init;
}

QString SingleApplicationPrivate::primaryEndpoint() const {
	return mJoinedEndpoint.isEmpty() ? serverName() : mJoinedEndpoint;
}

QString SingleApplicationPrivate::primaryChannel() const {
	return mJoinedChannel.isEmpty() ? mBlockServerName : mJoinedChannel;
}

void SingleApplicationPrivate::randomSleep() {
	QThread::msleep(8 + QRandomGenerator::global()->bounded(10));
}

bool SingleApplicationPrivate::writeConfirmedMessage(int timeout, const QByteArray &message,
                                                     SingleApplication::SendMode sendMode) {
	QElapsedTimer time;
	time.start();
	QByteArray header;
	QDataStream stream(&header, QIODevice::WriteOnly);
	stream.setVersion(StreamVersion);
	stream << static_cast<qint64>(message.size());
	if (!writeConfirmedFrame(remainingTime(timeout, time), header)) return false;
	const bool acknowledged = writeConfirmedFrame(remainingTime(timeout, time), message);
	if (sendMode == SingleApplication::WaitForPrimaryExit && mSocket->state() != QLocalSocket::UnconnectedState)
		mSocket->waitForDisconnected(-1);
	return acknowledged;
}

bool SingleApplicationPrivate::writeConfirmedFrame(int timeout, const QByteArray &frame) {
	mSocket->write(frame);
	mSocket->flush();
	const bool answered = waitForData(mSocket, timeout);
	if (answered) mSocket->read(1);
	return answered;
}

void SingleApplicationPrivate::writeAck(QLocalSocket *socket) {
	socket->putChar(Ack);
	socket->flush();
}

bool SingleApplicationPrivate::readMessageHeader(QLocalSocket *socket, ConnectionStage nextStage) {
	auto info = mConnectionMap.find(socket);
	if (info == mConnectionMap.end() || socket->bytesAvailable() < HeaderSize) return false;

	QDataStream stream(socket);
	stream.setVersion(StreamVersion);
	qint64 length = 0;
	stream >> length;
	if (length < 0 || length > MaxFrameLength) {
		qWarning().noquote() << QStringLiteral("SingleApplication: Dropped a frame announcing %1 bytes (at most %2 "
		                                       "are accepted); connection closed.")
		                            .arg(length)
		                            .arg(MaxFrameLength);
		dropConnection(socket);
		return false;
	}
	info->msgLen = length;
	info->stage = nextStage;
	writeAck(socket);
	return true;
}

bool SingleApplicationPrivate::readInitMessageBody(QLocalSocket *socket) {
	auto info = mConnectionMap.find(socket);
	if (info == mConnectionMap.end() || !isFrameComplete(socket)) return false;

	// Exactly the announced length: what follows is the next frame's.
	const QByteArray body = socket->read(info->msgLen);
	QDataStream stream(body);
	stream.setVersion(StreamVersion);
	QByteArray name;
	qint8 connectionType = InvalidConnection;
	quint32 instanceId = 0;
	quint16 checksum = 0;
	stream >> name >> connectionType >> instanceId >> checksum;

	const QByteArray expectedName = mBlockServerName.toLatin1();
	const bool valid = stream.status() == QDataStream::Ok && name.size() == expectedName.size() &&
	                   name == expectedName &&
	                   checksum == qChecksum(QByteArrayView(body).chopped(2), Qt::ChecksumIso3309);
	if (!valid) {
		qWarning("SingleApplication: Refused a connection whose init message is not valid.");
		dropConnection(socket);
		return false;
	}

	info->instanceId = instanceId;
	info->stage = AwaitMessageHeader;
	if (connectionType == DuplicateInstance ||
	    (connectionType == SecondaryStarted && (mOptions & SingleApplication::AnnounceSecondaries)))
		emit instanceStarted();
	writeAck(socket);
	return true;
}

bool SingleApplicationPrivate::isFrameComplete(QLocalSocket *socket) const {
	auto info = mConnectionMap.constFind(socket);
	return info != mConnectionMap.constEnd() && socket->bytesAvailable() >= info->msgLen;
}

void SingleApplicationPrivate::addAppData(const QString &data) {
	mAppData.push_back(data);
}

QStringList SingleApplicationPrivate::appData() const {
	return mAppData;
}

qint64 SingleApplicationPrivate::primaryPid() const {
	if (!mMemory && isPrimary()) return QCoreApplication::applicationPid();
	if (!mMemory) return -1;
	const SingleApplicationStartLock lock(startLockPath(), mStartLockWait);
	return block()->primaryPid;
}

QString SingleApplicationPrivate::primaryUser() const {
	if (!mMemory && isPrimary()) return getUsername();
	if (!mMemory) return QString();
	const SingleApplicationStartLock lock(startLockPath(), mStartLockWait);
	const InstancesInfo *info = block();
	return QString::fromUtf8(info->primaryUser, qstrnlen(info->primaryUser, sizeof(info->primaryUser)));
}

bool SingleApplicationPrivate::sendMessage(const QByteArray &message, int timeout,
                                           SingleApplication::SendMode sendMode) {
	if (isPrimary()) return false;
	if (!connectToPrimary(timeout, MessageLink)) return false;
	return writeConfirmedMessage(timeout, message, sendMode);
}

bool SingleApplicationPrivate::isPrimary() const {
	return mServer != nullptr;
}

quint32 SingleApplicationPrivate::instanceId() const {
	return mInstanceNumber;
}

QString SingleApplicationPrivate::blockServerName() const {
	return mBlockServerName;
}

QString SingleApplicationPrivate::sharedMemoryErrorText() const {
	if (!mMemory) return QStringLiteral("NoError");
	return QString::fromLatin1(sharedMemoryErrorName(mMemory->error())) + QLatin1Char(' ') + mMemory->errorString();
}

void SingleApplicationPrivate::setInconsistentBlockResetDelay(int ms) {
	mResetDelay = ms;
}

void SingleApplicationPrivate::slotConnectionEstablished() {
	QLocalSocket *socket = mServer->nextPendingConnection();
	if (!socket) return;
	// Bounds what a client can make this process buffer; a valid frame always fits.
	socket->setReadBufferSize(MaxFrameLength + HeaderSize);
	mConnectionMap.insert(socket, ConnectionInfo());

	connect(socket, &QLocalSocket::aboutToClose, this, [this, socket] {
		if (socket->bytesAvailable() > 0) slotClientConnectionClosed(socket, mConnectionMap.value(socket).instanceId);
	});
	connect(socket, &QLocalSocket::disconnected, socket, &QLocalSocket::deleteLater);
	connect(socket, &QLocalSocket::destroyed, this, [this, socket] { mConnectionMap.remove(socket); });
	connect(socket, &QLocalSocket::readyRead, this, [this, socket] { processSocket(socket); });
}

void SingleApplicationPrivate::processSocket(QLocalSocket *socket) {
	// Each step takes what it can; a frame already complete with its header (an empty
	// body) is handled at once, as no further data would announce it.
	bool progressed = true;
	while (progressed) {
		auto info = mConnectionMap.constFind(socket);
		if (info == mConnectionMap.constEnd()) return;
		switch (info->stage) {
		case AwaitInitHeader:
			progressed = readMessageHeader(socket, AwaitInitBody);
			break;
		case AwaitInitBody:
			progressed = readInitMessageBody(socket);
			break;
		case AwaitMessageHeader:
			progressed = readMessageHeader(socket, AwaitMessageBody);
			break;
		case AwaitMessageBody:
			progressed = slotDataAvailable(socket, info->instanceId);
			break;
		default:
			progressed = false;
		}
	}
}

bool SingleApplicationPrivate::slotDataAvailable(QLocalSocket *socket, quint32 instanceId) {
	auto info = mConnectionMap.find(socket);
	if (info == mConnectionMap.end() || !isFrameComplete(socket)) return false;
	// Exactly the announced length: a frame written right behind it is the next message.
	const QByteArray message = socket->read(info->msgLen);
	writeAck(socket);
	info->stage = AwaitMessageHeader;
	emit receivedMessage(instanceId, message);
	return true;
}

void SingleApplicationPrivate::slotClientConnectionClosed(QLocalSocket *socket, quint32 instanceId) {
	// Only a body can be delivered; the rest of a header or an init message means nothing.
	auto info = mConnectionMap.constFind(socket);
	if (info != mConnectionMap.constEnd() && info->stage == AwaitMessageBody) slotDataAvailable(socket, instanceId);
}

void SingleApplicationPrivate::dropConnection(QLocalSocket *socket) {
	// Forgotten first, so nothing still buffered is taken for a message while it closes.
	mConnectionMap.remove(socket);
	socket->abort();
	socket->deleteLater();
}
