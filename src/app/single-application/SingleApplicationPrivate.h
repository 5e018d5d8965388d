// State and protocol of the single-instance channel: the shared block that numbers the
// secondaries, and the framed, acknowledged messages on the primary's local server.
#pragma once

#include "SingleApplication.h"

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QSharedMemory>
#include <QStringList>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;
class SingleApplicationFolderLock;

class SingleApplicationPrivate : public QObject {
	Q_OBJECT
public:
	enum ConnectionType : qint8 {
		InvalidConnection = 0,
		DuplicateInstance = 1,
		SecondaryStarted = 2,
		MessageLink = 3,
	};
	enum ConnectionStage : quint8 {
		AwaitInitHeader = 0,
		AwaitInitBody = 1,
		AwaitMessageHeader = 2,
		AwaitMessageBody = 3,
	};
	enum class Role { Primary, Secondary, Refused };

	struct ConnectionInfo {
		qint64 msgLen = 0;
		quint32 instanceId = 0;
		quint8 stage = AwaitInitHeader;
	};

	// The block shared by every instance of one scope; integers in the machine's byte order.
	struct InstancesInfo {
		bool primary;
		quint32 secondary;
		qint64 primaryPid;
		char primaryUser[128];
		// The channel name the block was made for: the system may give blocks of two channels
		// one key (its keys come from the inode of a file in the temporary folder).
		char channel[48];
		quint16 checksum;

		// Stores at most 127 bytes of UTF-8 and the terminating zero.
		void setPrimaryUser(const QString &user);
	};

	static constexpr int BlockSize = 200;
	// Further keys tried when the channel's own key holds another channel's block.
	static constexpr int MaxKeyProbes = 8;
	// Further tries of one key whose handle failed for a moment (see attachedTo).
	static constexpr int KeyRetries = 4;
	static constexpr qint64 HeaderSize = 8;
	// A frame announcing more than this is dropped: commands are short, and the length
	// comes from another process.
	static constexpr qint64 MaxFrameLength = 1 << 20;
	static constexpr int InconsistentBlockResetDelay = 5000;

	SingleApplicationPrivate(SingleApplication::Options options, const QString &userData, QObject *parent = nullptr);
	~SingleApplicationPrivate() override;

	// Joins the shared block and takes the primary or the secondary role (or is refused). The
	// primary is the instance that listens at the endpoint; only without one does the block tell.
	// No block it cannot have keeps it from starting, and nothing it waits for is the system's to
	// hold for ever: the block's lock is the start-up lock.
	Role start(bool allowSecondary, int timeout);
	// Holds the folder whose lock file is lockPath, for the instance's life: the folder's data is one
	// program's. Held by the primary of another channel, this instance hands over to it instead, as
	// a secondary; Refused when no holder answers within waitMs, or, while it says it is ending, has
	// ended within endingWaitMs.
	Role holdFolder(const QString &lockPath, int connectTimeout, int waitMs, int endingWaitMs);
	// Whether the holder that kept holdFolder from the folder was ending.
	bool folderHolderEnding() const;
	// Once the primary begins to end: the endpoint goes and the block shows no primary, so that a
	// start meanwhile takes the role and waits for the folder; what is on its way is refused, so
	// that its sender knows nobody will run it.
	void stopTakingMessages();
	// A secondary whose primary took nothing (it was ending) decides its role again.
	Role startAgain(bool allowSecondary, int timeout);

	QString genBlockServerName() const;
	static QString getUsername();
	// The user's runtime folder when only the user may enter it, else empty.
	static QString runtimeFolder();
	// Where the primary listens: in the user's runtime folder, named after the block. Empty
	// without such a folder.
	QString serverName() const;
	quint16 blockChecksum() const;
	void initializeMemoryBlock();
	void startPrimary();
	void startSecondary();
	bool connectToPrimary(int timeout, ConnectionType connectionType);
	// Becomes a secondary of the primary that listens at endpoint under channel (another channel's):
	// false, and nothing changed, when that is no endpoint of this user's or it does not answer.
	bool joinPrimary(const QString &endpoint, const QString &channel, int connectTimeout, int answerTimeout);
	// Whether a block exists under one of the channel's keys (a running or starting instance).
	bool anyChannelBlock() const;
	// A handle on the segment Qt names after key, by its native key: Qt then pairs no system
	// semaphore with it. Such a semaphore's key comes from a file inode like the segment's, so
	// another program's could stand in for it, and one left at zero kept every start waiting.
	static std::unique_ptr<QSharedMemory> blockHandle(const QString &key);
	static void randomSleep();
	bool writeConfirmedMessage(int timeout, const QByteArray &message,
	                           SingleApplication::SendMode sendMode = SingleApplication::ReturnAfterAck);
	// Writes frame and waits up to timeout ms (-1: no limit) for the one-byte acknowledgement.
	bool writeConfirmedFrame(int timeout, const QByteArray &frame);
	static void writeAck(QLocalSocket *socket);
	bool readMessageHeader(QLocalSocket *socket, ConnectionStage nextStage);
	bool readInitMessageBody(QLocalSocket *socket);
	bool isFrameComplete(QLocalSocket *socket) const;
	void addAppData(const QString &data);
	QStringList appData() const;
	qint64 primaryPid() const;
	QString primaryUser() const;
	bool sendMessage(const QByteArray &message, int timeout, SingleApplication::SendMode sendMode);

	bool isPrimary() const;
	quint32 instanceId() const;
	QString blockServerName() const;
	QString sharedMemoryErrorText() const;
	// Lets tests shorten the wait before an inconsistent block counts as abandoned.
	void setInconsistentBlockResetDelay(int ms);

signals:
	void instanceStarted();
	void receivedMessage(quint32 instanceId, QByteArray message);

public slots:
	void slotConnectionEstablished();
	bool slotDataAvailable(QLocalSocket *socket, quint32 instanceId);
	void slotClientConnectionClosed(QLocalSocket *socket, quint32 instanceId);

private:
	InstancesInfo *block() const;
	// The key of the channel's block at a probe: the channel's name, then that name numbered.
	QString probeKey(int probe) const;
	// Attaches to an existing block of this channel under any of its keys.
	bool findChannelBlock();
	void awaitConsistentBlock();
	// Whether the attached segment has a block's size: another program's may lie under the key.
	bool isBlockSized() const;
	void removeAbandonedBlock(const QString &key) const;
	// A handle of key attached (or, with create, made) as mMemory, tried again while it fails for
	// a moment; false when the key has no block, or refuses this instance.
	bool attachedTo(const QString &key, bool create);
	bool openBlock(const QString &key);
	// Whether a primary answers at the endpoint.
	bool primaryListens() const;
	// Runs the server unless another instance is the primary: the one that answers at the
	// endpoint, or, without an endpoint, the one the block shows.
	bool takePrimaryRole();
	// Another channel's block, or another user's.
	bool blockOfAnotherChannel() const;
	// The file whose lock lets one instance of the channel at a time start or end, or read the block:
	// in the user's runtime folder, or without one of the user's own, in the temporary folder.
	QString startLockPath() const;
	void processSocket(QLocalSocket *socket);
	void dropConnection(QLocalSocket *socket);
	// The first frame of a connection to the primary.
	QByteArray initMessage(ConnectionType connectionType) const;
	// The primary this instance sends to: its channel's, or the one it joined.
	QString primaryEndpoint() const;
	QString primaryChannel() const;
	// Closes the server and marks the block as without primary.
	void leavePrimaryRole();

	std::unique_ptr<QSharedMemory> mMemory;
	QLocalSocket *mSocket = nullptr;
	QLocalServer *mServer = nullptr;
	quint32 mInstanceNumber = 0;
	QString mBlockServerName;
	QString mRuntimeFolder;
	SingleApplication::Options mOptions;
	QMap<QLocalSocket *, ConnectionInfo> mConnectionMap;
	QStringList mAppData;
	// Set once this instance joined the primary of another channel.
	QString mJoinedEndpoint;
	QString mJoinedChannel;
	// Released last: the folder's data is this instance's until it is gone.
	std::unique_ptr<SingleApplicationFolderLock> mFolderLock;
	bool mHolderEnding = false;
	// Set once the primary stopped taking messages.
	bool mEnding = false;
	int mResetDelay = InconsistentBlockResetDelay;
	// How long a start waits for the start-up lock before it goes on without it.
	int mStartLockWait = 5000;
	// The handle of a block key; tests stand in for blocks the system refuses this user.
	std::function<std::unique_ptr<QSharedMemory>(const QString &key)> mMakeHandle =
	    &SingleApplicationPrivate::blockHandle;

	friend class SingleApplicationTest;
};
