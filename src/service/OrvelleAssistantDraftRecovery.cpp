/*
 * Moves a saved draft, a JSON record in the keychain and its media copy on disk, from one
 * conversation to another. The steps are chained by callbacks that share one Move: read the source
 * record, read the target record, make or check the target's copy in a pool thread, write the
 * target record, then clear the source. The source is cleared only once the target's copy and
 * record are in place, so a failure before that leaves the source draft to try again. A move whose
 * owner is gone stops at its next step without calling done.
 */
#include "OrvelleAssistantDraftRecovery.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QThreadPool>
#include <QUuid>
#include <memory>

namespace {
// What one move knows; read and written in the UI thread only.
struct Move {
	QString sourceAccount;
	QString targetAccount;
	QString host;
	QString from;
	QString to;
	QString mediaDirectory;
	OrvelleSupervisorTransfer::KeychainReader read;
	OrvelleSupervisorTransfer::KeychainWriter write;
	std::function<bool()> alive;
	std::function<void(bool)> done;
	QJsonObject source;
	QJsonObject target;
	// Kept apart from the object, since a missing record and unreadable JSON both parse to an
	// empty object but must end differently.
	bool sourcePresent = false;

	// Without an alive function the move is not stopped early.
	bool stopped() const {
		return alive && !alive();
	}
	void finish(bool moved) const {
		if (done) done(moved);
	}
	// The record's id names the file: id "abc" gives "abc.media" in the media directory.
	QString copyPath(const QJsonObject &record) const {
		return QDir(mediaDirectory).filePath(record.value("id").toString() + ".media");
	}
};

// The target copy, made from the source when it is missing (owner-only before its first byte),
// has the record's size and SHA-256.
bool verifiedCopy(const QString &sourcePath, const QString &targetPath, qint64 size, const QString &sha256) {
	QFile target(targetPath);
	if (!target.exists()) {
		QFile source(sourcePath);
		// NewOnly refuses a file that appeared since the exists() test, so another writer's copy
		// is not overwritten.
		if (!source.open(QIODevice::ReadOnly) ||
		    !target.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
			return false;
		bool ok = true;
		while (ok) {
			const QByteArray chunk = source.read(OrvelleSupervisorTransfer::PartSize);
			if (chunk.isEmpty()) {
				// An empty chunk means either the end of the file or a read error; only error()
				// tells them apart.
				ok = source.error() == QFileDevice::NoError;
				break;
			}
			ok = target.write(chunk) == chunk.size();
		}
		// Flushed while the result can still be checked: a full disk may show only when the
		// buffered bytes are written out.
		ok = ok && target.flush();
		target.close();
		if (!ok) {
			// A partial file left behind would be taken as the existing copy by the next try and
			// fail its size check.
			target.remove();
			return false;
		}
	}
	// Applies to a copy found in place as well as a new one. The size is compared first, so a
	// wrong length fails without hashing.
	if (!target.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !target.open(QIODevice::ReadOnly) ||
	    target.size() != size)
		return false;
	QCryptographicHash hash(QCryptographicHash::Sha256);
	// toHex gives lower-case digits and the comparison is exact, so the record must hold its hash
	// in lower case.
	return hash.addData(&target) && QString::fromLatin1(hash.result().toHex()) == sha256;
}

void removeSource(const std::shared_ptr<Move> &move) {
	// Empty data is how the readers here recognise an absent record. The file goes only after the
	// record is cleared, so a failed write does not leave a source record without its media. A
	// false result at this step still leaves the target complete.
	move->write(move->sourceAccount, {}, [move](bool ok) {
		if (move->stopped()) return;
		const QString sourcePath = move->copyPath(move->source);
		// Both records could name one copy; it then belongs to the target.
		if (ok && sourcePath != move->copyPath(move->target)) QFile::remove(sourcePath);
		move->finish(ok);
	});
}

void verified(const std::shared_ptr<Move> &move, bool ok) {
	if (move->stopped()) return;
	if (!ok) {
		move->finish(false);
		return;
	}
	// Written only after the copy was verified, so that the new record does not name a file that
	// is missing or damaged.
	move->write(move->targetAccount, QJsonDocument(move->target).toJson(QJsonDocument::Compact), [move](bool ok) {
		if (move->stopped()) return;
		if (!ok) {
			move->finish(false);
			return;
		}
		removeSource(move);
	});
}

void targetRead(const std::shared_ptr<Move> &move, bool ok, const QByteArray &data) {
	if (move->stopped()) return;
	if (!ok) {
		move->finish(false);
		return;
	}
	const bool targetPresent = !data.isEmpty();
	move->target = QJsonDocument::fromJson(data).object();
	// A target draft for another file is not overwritten: the move fails and both drafts stay. The
	// same file means an earlier move got this far, and it is carried on.
	if (targetPresent && (!OrvelleSupervisorTransfer::validDraftFor(move->target, move->host, move->to) ||
	                      (move->sourcePresent && move->target.value("file") != move->source.value("file")))) {
		move->finish(false);
		return;
	}
	// Nothing left to move counts as success, so repeating a finished move reports true.
	if (!move->sourcePresent) {
		move->finish(true);
		return;
	}
	if (!targetPresent) {
		move->target = move->source;
		// A fresh id gives the target its own copy path, so the source's file can be deleted
		// without touching the target's.
		move->target.insert("id", QUuid::createUuid().toString(QUuid::WithoutBraces));
		move->target.insert("conversationId", move->to);
		move->target.remove("caption");
	}
	const QJsonObject file = move->target.value("file").toObject();
	const QString sourcePath = move->copyPath(move->source);
	const QString targetPath = move->copyPath(move->target);
	const qint64 size = file.value("size").toInteger();
	const QString sha256 = file.value("sha256").toString();
	// The pool job sees plain values; the move itself is only touched back in the UI thread.
	std::function<void(bool)> next = [move](bool ok) { verified(move, ok); };
	// The callback is moved, not copied, through the job and into the queued call; a copy left in
	// the job could release the last reference to the Move, and its callbacks, in the pool thread.
	QThreadPool::globalInstance()->start([sourcePath, targetPath, size, sha256, next = std::move(next)]() mutable {
		const bool ok = verifiedCopy(sourcePath, targetPath, size, sha256);
		QMetaObject::invokeMethod(
		    QCoreApplication::instance(), [next = std::move(next), ok] { next(ok); }, Qt::QueuedConnection);
	});
}

void sourceRead(const std::shared_ptr<Move> &move, bool ok, const QByteArray &data) {
	if (move->stopped()) return;
	if (!ok) {
		move->finish(false);
		return;
	}
	move->sourcePresent = !data.isEmpty();
	move->source = QJsonDocument::fromJson(data).object();
	// A record that is present but unreadable is an empty object here and goes through the same
	// check, instead of passing for an absent draft.
	if (move->sourcePresent && !OrvelleSupervisorTransfer::validDraftFor(move->source, move->host, move->from)) {
		move->finish(false);
		return;
	}
	move->read(move->targetAccount, [move](bool ok, const QByteArray &data) { targetRead(move, ok, data); });
}
} // namespace

void OrvelleAssistantDraftRecovery::move(const QString &storageKey, const QUrl &base, const QString &mediaDirectory,
                                         const QString &fromConversationId, const QString &toConversationId,
                                         OrvelleSupervisorTransfer::KeychainReader keychainRead,
                                         OrvelleSupervisorTransfer::KeychainWriter keychainWrite,
                                         std::function<bool()> alive, std::function<void(bool moved)> done) {
	auto move = std::make_shared<Move>();
	move->sourceAccount = storageKey + "-transport-" + fromConversationId;
	move->targetAccount = storageKey + "-transport-" + toConversationId;
	move->host = base.host(QUrl::FullyDecoded);
	move->from = fromConversationId;
	move->to = toConversationId;
	move->mediaDirectory = mediaDirectory;
	move->read = std::move(keychainRead);
	move->write = std::move(keychainWrite);
	move->alive = std::move(alive);
	move->done = std::move(done);
	// Without both keychain functions the move fails at once, and done is called before this
	// method returns.
	if (!move->read || !move->write) {
		move->finish(false);
		return;
	}
	move->read(move->sourceAccount, [move](bool ok, const QByteArray &data) { sourceRead(move, ok, data); });
}
