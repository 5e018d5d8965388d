/*
 * Runs the life of one staged file as a chain of callbacks: a pool thread copies and hashes it,
 * the keychain stores the record, and each service answer picks the next step. While uploading,
 * control circles through checkStatus, nextPart, uploadPart and a new status request until no part
 * number is missing; then it moves on to verification and attach. The steps share mDraft, which
 * identifies the file, and mGeneration, which pause raises so that late answers are dropped.
 * context must bind a key first, because request and save refuse to work without one. Failures end
 * in fail, which leaves mDraft in place so that send can start the chain again.
 */
#include "OrvelleSupervisorTransfer.h"

#include "service/OrvelleSupervisorMedia.h"
#include "service/OrvelleSupervisorProtocol.h"
#include "service/Tovik7Media.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QUuid>
#include <memory>

namespace {
constexpr int PartTimeoutMs = 60000;

bool succeeded(int status) {
	return status >= 200 && status <= 299;
}

// Checks the JSON type as well as the value, so a string "1" or a missing field does not pass as
// the number 1.
bool isNumber(const QJsonValue &value, double number) {
	return value.isDouble() && value.toDouble() == number;
}

// Up to size bytes, read until the device has no more.
QByteArray readFully(QIODevice &device, qint64 size) {
	QByteArray bytes;
	// A single read may return less than was asked for, so the loop goes on until size is reached.
	// An empty chunk means either the end or a read error; callers that care must check the device
	// or the length.
	while (bytes.size() < size) {
		const QByteArray chunk = device.read(size - bytes.size());
		if (chunk.isEmpty()) break;
		bytes += chunk;
	}
	return bytes;
}

QString md5Base64(const QByteArray &bytes) {
	return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toBase64());
}
} // namespace

// The outcome of a copy job, handed back to the UI thread.
struct OrvelleSupervisorTransfer::Copied {
	bool ok = false;
	QJsonObject record;
	QString target; // the copy the job made; empty when none is left
	quint64 generation = 0;
};

namespace {
// Everything the pool thread needs, copied by value in select, so the job never reads members that
// the UI thread may change meanwhile.
struct CopyJob {
	quint64 generation = 0;
	QString id;
	QString conversationId;
	QString mediaDirectory;
	QString origin;
	QString source;
	QString name;
	QString mime;
};

// Streams the user's file into a new private copy, owner-only from its creation, hashing on the way.
OrvelleSupervisorTransfer::Copied copyFile(const CopyJob &job) {
	OrvelleSupervisorTransfer::Copied result;
	// Set before the first early return, so that copyFinished can tell even a failed job of an
	// abandoned selection from the current one.
	result.generation = job.generation;
	QFile source(job.source);
	if (!source.open(QIODevice::ReadOnly)) return result;
	const qint64 size = source.size();
	if (size < 1 || size > OrvelleSupervisorTransfer::MaxBytes || !QDir().mkpath(job.mediaDirectory)) return result;
	const QString targetPath = QDir(job.mediaDirectory).filePath(job.id + ".media");
	QFile target(targetPath);
	// NewOnly refuses an existing file. result.target is still empty on this return, so nobody
	// deletes a file that this job did not create.
	if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
		return result;

	QCryptographicHash sha256(QCryptographicHash::Sha256);
	QJsonArray parts;
	qint64 total = 0;
	bool ok = true;
	while (ok) {
		const QByteArray chunk = readFully(source, OrvelleSupervisorTransfer::PartSize);
		if (chunk.isEmpty()) {
			// An empty chunk is a normal end only if the source reports no error; otherwise a file
			// cut short by a read error would look complete.
			ok = source.error() == QFileDevice::NoError;
			break;
		}
		// The limit is checked again on the bytes really read, since the source may grow after its
		// size was taken.
		total += chunk.size();
		ok = total <= OrvelleSupervisorTransfer::MaxBytes && target.write(chunk) == chunk.size();
		if (!ok) break;
		sha256.addData(chunk);
		parts.append(md5Base64(chunk));
	}
	// The bytes read, the size at the start and the size now must all agree, which catches a file
	// that grew or shrank during the copy. The flush brings out write errors before the copy is
	// reported as good.
	ok = ok && total == size && source.size() == size && target.flush();
	source.close();
	target.close();
	if (!ok) {
		target.remove();
		return result;
	}
	result.ok = true;
	result.target = targetPath;
	result.record = {{"version", 1},
	                 {"id", job.id},
	                 {"conversationId", job.conversationId},
	                 {"origin", job.origin},
	                 {"file", QJsonObject{{"name", job.name},
	                                      {"mime", job.mime},
	                                      {"size", size},
	                                      {"sha256", QString::fromLatin1(sha256.result().toHex())},
	                                      {"partMD5", parts}}}};
	return result;
}
} // namespace

OrvelleSupervisorTransfer::OrvelleSupervisorTransfer(QObject *parent) : QObject(parent) {
}

// The replies are disconnected before the abort, because abort emits finished at once and the
// handler would otherwise run on an object that is being destroyed.
OrvelleSupervisorTransfer::~OrvelleSupervisorTransfer() {
	++mGeneration;
	++mPreviewGeneration;
	for (QNetworkReply *reply : {mPartReply.data(), mPreviewReply.data()})
		if (reply) {
			reply->disconnect(this);
			reply->abort();
		}
}

void OrvelleSupervisorTransfer::setClock(Clock now) {
	mNow = std::move(now);
}

void OrvelleSupervisorTransfer::setTiming(const Timing &timing) {
	mTiming = timing;
}

qint64 OrvelleSupervisorTransfer::now() const {
	return mNow ? mNow() : QDateTime::currentMSecsSinceEpoch();
}

// The same decoded form is written into a record by select and compared by validDraft. Changing
// the form here would make drafts already saved fail validation if their host is spelled
// differently in it.
QString OrvelleSupervisorTransfer::originHost() const {
	return mBase.host(QUrl::FullyDecoded);
}

QString OrvelleSupervisorTransfer::getName() const {
	return mDraft.value("file").toObject().value("name").toString();
}

qint64 OrvelleSupervisorTransfer::getBytes() const {
	return mDraft.value("file").toObject().value("size").toInteger();
}

// With nothing staged the type is an empty string, which fails the audio test and gives an empty
// URL.
QUrl OrvelleSupervisorTransfer::getStagedAudio() const {
	if (!mDraft.value("file").toObject().value("mime").toString().startsWith(u"audio/")) return {};
	return QUrl::fromLocalFile(path());
}

// Binding and the draft record

void OrvelleSupervisorTransfer::context(const QString &key, const QUrl &base, const QString &conversationId,
                                        const QString &mediaDirectory, Requester requester,
                                        KeychainReader keychainReader, KeychainWriter keychainWriter) {
	if (key == mKey) return;
	// Must run before the new members are set: it raises the generation, so answers still due for
	// the old key cannot touch the new conversation's state.
	pause();
	clearPreviews();
	mKey = key;
	mBase = base;
	mConversationId = conversationId;
	mMediaDirectory = mediaDirectory;
	mRequester = std::move(requester);
	mKeychainReader = std::move(keychainReader);
	mKeychainWriter = std::move(keychainWriter);
	mDraft = {};
	mEnabled = mAudioRecording = mReplyStatus = mAudioOffered = mTextWithAttachment = false;
	mAcceptedTypes.clear();
	mState = QStringLiteral("idle");
	mError.clear();
	mProgress = 0;
	emit changed();
	if (mKey.isEmpty()) return;
	mLoading = true;
	const quint64 generation = mGeneration;
	request("capabilities", {}, [this, generation](int status, const QJsonObject &reply) {
		capabilitiesAnswered(generation, status, reply);
	});
}

void OrvelleSupervisorTransfer::capabilitiesAnswered(quint64 generation, int status, const QJsonObject &reply) {
	if (generation != mGeneration) return;
	// The limits must equal the client's own, because part offsets and digests are computed with
	// PartSize. On any mismatch mEnabled stays false and no error is shown; select and send then
	// do nothing.
	if (!succeeded(status) || !isNumber(reply.value("version"), 1) || reply.value("enabled") != QJsonValue(true) ||
	    reply.value("mode") != QJsonValue("transport") || reply.value("maxBytes").toInteger() != MaxBytes ||
	    reply.value("partSize").toInteger() != PartSize) {
		mLoading = false;
		emit changed();
		return;
	}
	for (const QJsonValue &type : reply.value("types").toArray())
		if (type.isString()) mAcceptedTypes.insert(type.toString());
	mReplyStatus = reply.value("replyStatus") == QJsonValue(true);
	mTextWithAttachment = reply.value("textWithAttachment") == QJsonValue(true);
	// Held back in mAudioOffered until the keychain has answered; restored publishes it as
	// mAudioRecording together with mEnabled.
	mAudioOffered = mAcceptedTypes.contains(QStringLiteral("audio/wav"));
	if (!mKeychainReader) {
		restored(false, {});
		return;
	}
	QPointer<OrvelleSupervisorTransfer> self(this);
	mKeychainReader(mKey, [self, generation](bool ok, const QByteArray &data) {
		if (!self || self->mGeneration != generation) return;
		self->restored(ok, data);
	});
}

// A successful read without data means that nothing was staged. A failed read or an invalid record
// returns before mEnabled is set, so no new file can be selected over an item that may still hold
// a draft.
void OrvelleSupervisorTransfer::restored(bool ok, QByteArray data) {
	mLoading = false;
	if (!ok) {
		fail(QStringLiteral("Unlock your Keychain to restore the selected file."));
		return;
	}
	if (!data.isEmpty()) {
		const QJsonObject record = QJsonDocument::fromJson(data).object();
		data.fill('\0');
		if (!validDraft(record)) {
			fail(QStringLiteral("The saved file needs recovery. It has not been uploaded again."));
			return;
		}
		mDraft = record;
		mState = QStringLiteral("paused");
	}
	mEnabled = true;
	mAudioRecording = mAudioOffered;
	emit changed();
}

bool OrvelleSupervisorTransfer::validDraftFor(const QJsonObject &record, const QString &originHost,
                                              const QString &conversationId) {
	// Names are refused if they hold control characters, path separators or the marks that change
	// text direction, which could make a name display differently from what it is.
	static const QRegularExpression Unsafe(
	    QStringLiteral("[\\x00-\\x1f\\x7f-\\x9f/\\\\\\x{202a}-\\x{202e}\\x{2066}-\\x{2069}]"));
	static const QRegularExpression Sha256(QStringLiteral("^[a-f0-9]{64}\\z"));
	// An MD5 has 16 bytes, which Base64 writes as 22 characters and two padding signs. The \z
	// anchor is used because $ would also accept a trailing line break.
	static const QRegularExpression Md5(QStringLiteral("^[A-Za-z0-9+/]{22}==\\z"));
	const QJsonObject file = record.value("file").toObject();
	const QString name = file.value("name").toString();
	const QString mime = OrvelleSupervisorMedia::mime(name);
	const qint64 size = file.value("size").toInteger();
	const QJsonValue parts = file.value("partMD5");
	// The shift by 23 divides by PartSize, which is 2 to the power 23, after rounding up. For
	// 20,000,000 bytes the sum is 28,388,607 and the result 3: two full parts and one of 3,222,784
	// bytes. PartSize and the shift must change together. The type is derived again from the name,
	// so a record cannot claim another one.
	if (!isNumber(record.value("version"), 1) || !record.value("id").isString() ||
	    !OrvelleSupervisorProtocol::uuid(record.value("id").toString()) ||
	    record.value("conversationId") != QJsonValue(conversationId) ||
	    record.value("origin") != QJsonValue(originHost) || name.isEmpty() || name.size() > 240 ||
	    Unsafe.match(name).hasMatch() || mime.isEmpty() || file.value("mime") != QJsonValue(mime) || size < 1 ||
	    size > MaxBytes || !parts.isArray() || parts.toArray().size() != ((size + PartSize - 1) >> 23) ||
	    !Sha256.match(file.value("sha256").toString()).hasMatch() ||
	    record.value("caption").toString().toUtf8().size() > CaptionBytes)
		return false;
	for (const QJsonValue &digest : parts.toArray())
		if (!Md5.match(digest.toString()).hasMatch()) return false;
	return true;
}

bool OrvelleSupervisorTransfer::validDraft(const QJsonObject &record) const {
	return validDraftFor(record, originHost(), mConversationId);
}

QString OrvelleSupervisorTransfer::path() const {
	// The id names a file of the private folder: only a UUID may do so.
	const QString id = mDraft.value("id").toString();
	if (!OrvelleSupervisorProtocol::uuid(id)) return {};
	return QDir(mMediaDirectory).filePath(id + ".media");
}

void OrvelleSupervisorTransfer::save(std::function<void(bool ok)> done) {
	const QByteArray data = mDraft.isEmpty() ? QByteArray() : QJsonDocument(mDraft).toJson(QJsonDocument::Compact);
	// fail runs before done, so a callback that gets false finds mBusy cleared and the error set,
	// and has just its own changes to undo.
	const auto written = [this, done = std::move(done)](bool ok) {
		if (!ok) fail(QStringLiteral("The file request could not be saved securely."));
		if (done) done(ok);
	};
	if (!mKeychainWriter || mKey.isEmpty()) {
		written(false);
		return;
	}
	QPointer<OrvelleSupervisorTransfer> self(this);
	const quint64 generation = mGeneration;
	mKeychainWriter(mKey, data, [self, generation, written](bool ok) {
		if (!self || self->mGeneration != generation) return;
		written(ok);
	});
}

// The request envelope

void OrvelleSupervisorTransfer::request(const QString &action, QJsonObject body, RequestDone done, int attempt) {
	// done is called before request returns here, unlike an answer from the network, so callers
	// must have their state ready before they call.
	if (!mRequester || mKey.isEmpty()) {
		if (done) done(403, {});
		return;
	}
	body.insert("action", action);
	body.insert("conversationId", mConversationId);
	// The id is taken from the draft at the time of the call. That is why dropDraft must not clear
	// mDraft until the service has answered the last request about it.
	if (!mDraft.isEmpty()) body.insert("id", mDraft.value("id"));
	QPointer<OrvelleSupervisorTransfer> self(this);
	const quint64 generation = mGeneration;
	mRequester("transport", body, true,
	           [self, generation, action, body, done = std::move(done), attempt](int status, const QJsonObject &reply) {
		           if (!self || self->mGeneration != generation) return;
		           // An abort is left out because remove takes a 404 as proof that the upload is
		           // gone. For other actions pause comes before the signal, so a receiver finds
		           // the transfer already stopped.
		           if (status == 404 && action != u"abort" &&
		               reply.value("error") == QJsonValue("conversation_deleted")) {
			           self->pause();
			           emit self->conversationDeleted();
			           return;
		           }
		           // Attempts count from 0, so the default 90 retries allow 91 requests with 90
		           // waits of 2 seconds, about three minutes. After that the 409 reaches done as
		           // an ordinary failure.
		           if (status == 409 && attempt < self->mTiming.retries) {
			           QTimer::singleShot(self->mTiming.intervalMs, Qt::CoarseTimer, self,
			                              [self, generation, action, body, done, attempt] {
				                              if (self->mGeneration != generation) return;
				                              self->request(action, body, done, attempt + 1);
			                              });
			           return;
		           }
		           if (done) done(status, reply);
	           });
}

void OrvelleSupervisorTransfer::fail(const QString &text) {
	mBusy = false;
	mState = QStringLiteral("error");
	mError = text;
	emit changed();
}

void OrvelleSupervisorTransfer::dropDraft(const QString &state, bool resetProgress,
                                          std::function<void(const QJsonObject &)> after) {
	const QJsonObject kept = mDraft;
	// Must be read before mDraft is cleared, because path builds the name from the draft's id.
	const QString keptPath = path();
	mDraft = {};
	save([this, kept, keptPath, state, resetProgress, after = std::move(after)](bool ok) {
		if (!ok) {
			mDraft = kept;
			emit changed();
			return;
		}
		// The file goes after the keychain has confirmed the removal. In the other order a failed
		// save would leave a draft whose copy no longer exists.
		QFile::remove(keptPath);
		mBusy = false;
		mState = state;
		mError.clear();
		if (resetProgress) mProgress = 0;
		emit changed();
		if (after) after(kept);
	});
}

// The generation moves first, so that the finished signal sent by the abort below is already stale
// when its handler runs.
void OrvelleSupervisorTransfer::pause() {
	++mGeneration;
	// Capabilities or the saved draft are still awaited, and their answers will now be dropped.
	// Clearing the key lets a later context call with the same key bind again instead of returning
	// early.
	if (mLoading) {
		mLoading = false;
		mKey.clear();
		mAudioRecording = false;
		mEnabled = false;
	}
	if (QNetworkReply *reply = mPartReply) {
		mPartReply = nullptr;
		reply->abort();
	}
	cancelPreview();
	mBusy = false;
	mState = mDraft.isEmpty() ? QStringLiteral("idle") : QStringLiteral("paused");
	emit changed();
}

void OrvelleSupervisorTransfer::remove() {
	if (mDraft.isEmpty() || mKey.isEmpty()) return;
	pause();
	mBusy = true;
	emit changed();
	// Sent after pause, so the request carries the new generation and its answer is accepted.
	// Until the abort is confirmed the draft and the private copy stay, and the user can try
	// again.
	request("abort", {}, [this](int status, const QJsonObject &reply) {
		const bool confirmed = status == 404 || (succeeded(status) && OrvelleSupervisorMedia::status(reply, mDraft) &&
		                                         reply.value("state") == QJsonValue("aborted"));
		if (!confirmed) {
			fail(QStringLiteral("Removal was not confirmed. Try again."));
			return;
		}
		dropDraft(QStringLiteral("idle"), true);
	});
}

// The private copy

void OrvelleSupervisorTransfer::select(const QUrl &file) {
	// A staged draft blocks a new selection, which keeps one file per conversation; it has to be
	// sent or removed first.
	if (!mEnabled || mBusy || !mDraft.isEmpty() || !file.isLocalFile()) return;
	CopyJob job;
	job.source = file.toLocalFile();
	job.name = QFileInfo(job.source).fileName();
	job.mime = OrvelleSupervisorMedia::mime(job.name);
	if (job.mime.isEmpty() || !mAcceptedTypes.contains(job.mime)) {
		fail(QStringLiteral("Choose an image, video, document, MP3 or WAV supported by this server."));
		return;
	}
	mBusy = true;
	mState = QStringLiteral("preparing");
	mError.clear();
	emit changed();
	job.generation = mGeneration;
	job.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
	job.conversationId = mConversationId;
	job.mediaDirectory = mMediaDirectory;
	job.origin = originHost();
	// The job sees plain values only; the guard travels with it unread and is looked at back in
	// the UI thread, by the application object the result is posted to.
	auto guard = std::make_shared<QPointer<OrvelleSupervisorTransfer>>(this);
	QThreadPool::globalInstance()->start([job, guard]() mutable {
		const Copied result = copyFile(job);
		// Posting to the application object rather than to the transfer means the call also
		// arrives when the transfer is gone, and the finished copy can then be deleted.
		QMetaObject::invokeMethod(
		    QCoreApplication::instance(),
		    [guard = std::move(guard), result] {
			    if (*guard)
				    (*guard)->copyFinished(result);
			    else if (!result.target.isEmpty())
				    QFile::remove(result.target);
		    },
		    Qt::QueuedConnection);
	});
}

void OrvelleSupervisorTransfer::copyFinished(const Copied &result) {
	// The selection was paused or the conversation changed while the job ran. No draft refers to
	// this copy, so it is deleted here.
	if (result.generation != mGeneration) {
		if (!result.target.isEmpty()) QFile::remove(result.target);
		return;
	}
	// The new record passes the same test as a restored one, so a file whose name would be refused
	// after a restart is refused now.
	if (!result.ok || !validDraft(result.record)) {
		if (!result.target.isEmpty()) QFile::remove(result.target);
		fail(QStringLiteral("Choose a readable file of up to 500 MB. The original file was not changed."));
		return;
	}
	// save writes whatever mDraft holds, so the record is set first and taken back if the keychain
	// refuses it.
	mDraft = result.record;
	const QString target = result.target;
	save([this, target](bool ok) {
		if (!ok) {
			QFile::remove(target);
			mDraft = {};
			emit changed();
			return;
		}
		mBusy = false;
		mState = QStringLiteral("selected");
		emit changed();
		emit staged();
	});
}

// The upload

void OrvelleSupervisorTransfer::send(const QString &caption) {
	if (!mEnabled || mBusy || mDraft.isEmpty()) return;
	const QString text = caption.trimmed();
	// The limit counts UTF-8 bytes, not characters: 4,000 two-byte letters fill the 8,000 bytes
	// exactly, and one more is refused.
	if (text.toUtf8().size() > CaptionBytes || (!text.isEmpty() && !mTextWithAttachment)) {
		fail(QStringLiteral("Text with this file is unavailable, or the caption exceeds 8,000 bytes."));
		return;
	}
	mBusy = true;
	mError.clear();
	// Each send, and so each resume, gets a full new allowance of verification polls.
	mStatusPolls = 0;
	// The caption of the first attempt is kept on a resume. It is saved before the upload starts,
	// so attach can still send it after a restart.
	if (!mDraft.contains("caption")) mDraft.insert("caption", text);
	emit changed();
	save([this](bool ok) {
		if (ok) run();
	});
}

void OrvelleSupervisorTransfer::run() {
	const QFileInfo copy(path());
	// Checks presence and length only; the content is compared part by part in uploadPart.
	if (!copy.isFile() || copy.size() != getBytes()) {
		fail(QStringLiteral("The private file copy is unavailable. Remove it and choose the file again."));
		return;
	}
	mState = QStringLiteral("uploading");
	emit changed();
	QJsonObject body = mDraft.value("file").toObject();
	body.insert("id", mDraft.value("id"));
	// A resume goes through start as well. The status request that follows tells which parts are
	// already held, so they are not sent again.
	request("start", body, [this](int status, const QJsonObject &reply) {
		if (!succeeded(status) || !OrvelleSupervisorMedia::status(reply, mDraft)) {
			fail(QStringLiteral("The server could not reserve this file. Tap Resume to check it."));
			return;
		}
		request("status", {}, [this](int status, const QJsonObject &reply) {
			if (succeeded(status))
				checkStatus(reply);
			else
				fail(QStringLiteral("Upload interrupted. Tap Resume to continue."));
		});
	});
}

void OrvelleSupervisorTransfer::checkStatus(const QJsonObject &reply) {
	if (!OrvelleSupervisorMedia::status(reply, mDraft)) {
		fail(QStringLiteral("The upload response did not match this file."));
		return;
	}
	const QString state = reply.value("state").toString();
	if (state == u"uploading") {
		nextPart(reply);
		return;
	}
	// Any other state, an aborted upload for example, cannot be continued, and polling it would
	// not help.
	if (state != u"ready" && state != u"completing" && state != u"validating") {
		fail(QStringLiteral("This upload is closed. Remove it and choose the file again."));
		return;
	}
	mState = QStringLiteral("verifying");
	mProgress = 1.0;
	emit changed();
	if (state == u"ready") {
		attach();
		return;
	}
	// Only the completing and validating states use up polls. With the defaults, 90 polls 2
	// seconds apart allow about three minutes before the user has to resume.
	if (mStatusPolls >= mTiming.polls) {
		fail(QStringLiteral("Verification is still running. Tap Resume to check it without uploading again."));
		return;
	}
	++mStatusPolls;
	const quint64 generation = mGeneration;
	QTimer::singleShot(mTiming.intervalMs, Qt::CoarseTimer, this, [this, generation] {
		if (generation != mGeneration) return;
		request("status", {}, [this](int status, const QJsonObject &reply) {
			if (succeeded(status))
				checkStatus(reply);
			else
				fail(QStringLiteral("Verification interrupted. Tap Resume to check it."));
		});
	});
}

void OrvelleSupervisorTransfer::nextPart(const QJsonObject &reply) {
	// The service's list is the sole record of progress; nothing is counted locally, which is why
	// an upload can continue after a restart.
	QSet<int> uploaded;
	qint64 held = 0;
	for (const QJsonValue &value : reply.value("uploaded").toArray()) {
		const QJsonObject part = value.toObject();
		uploaded.insert(part.value("number").toInt());
		held += part.value("size").toInteger();
	}
	const qint64 size = getBytes();
	mProgress = size > 0 ? double(held) / double(size) : 0;
	emit changed();
	// Finds the lowest missing number, so gaps are filled: with parts 1, 2 and 4 held, next is 3.
	// For a file of three parts, all held, next becomes 4 and the upload is completed.
	int next = 1;
	while (uploaded.contains(next))
		++next;
	if (next > mDraft.value("file").toObject().value("partMD5").toArray().size()) {
		request("complete", {}, [this](int status, const QJsonObject &reply) {
			if (succeeded(status))
				checkStatus(reply);
			else
				fail(QStringLiteral("Verification interrupted. Tap Resume to check it."));
		});
		return;
	}
	request("parts", {{"parts", QJsonArray{next}}}, [this, next](int status, const QJsonObject &reply) {
		const QJsonArray tickets = reply.value("parts").toArray();
		// Exactly one ticket must come back, for this upload and this part. It is checked against
		// the draft, the bound host and the current time before its URL is used.
		if (!succeeded(status) || !isNumber(reply.value("version"), 1) || reply.value("id") != mDraft.value("id") ||
		    !reply.value("parts").isArray() || tickets.size() != 1 ||
		    !OrvelleSupervisorMedia::ticket(tickets.first().toObject(), mDraft, next, originHost(), now())) {
			fail(QStringLiteral("The upload ticket did not match this file."));
			return;
		}
		uploadPart(next, tickets.first().toObject());
	});
}

void OrvelleSupervisorTransfer::uploadPart(int number, const QJsonObject &ticket) {
	QFile copy(path());
	// Parts count from 1, so part 3 starts at byte 16,777,216. The last part may be shorter, and
	// readFully then stops at the end of the file.
	if (!copy.open(QIODevice::ReadOnly) || !copy.seek(qint64(number - 1) * PartSize)) {
		fail(QStringLiteral("The private file copy could not be read."));
		return;
	}
	const QByteArray bytes = readFully(copy, PartSize);
	copy.close();
	const QString md5 = ticket.value("md5").toString();
	// The bytes compared here are the very buffer that is sent, so a later change to the file on
	// disk cannot slip into the request.
	if (bytes.size() != ticket.value("size").toInteger() || md5Base64(bytes) != md5) {
		fail(QStringLiteral("The private file copy changed. Remove it and select the file again."));
		return;
	}
	// The store checks the signature; nothing of the client's session goes with the part.
	QNetworkRequest put =
	    Tovik7Media::isolatedRequest(QUrl(ticket.value("url").toString(), QUrl::TolerantMode), PartTimeoutMs);
	put.setHeader(QNetworkRequest::ContentLengthHeader, bytes.size());
	put.setRawHeader("Content-MD5", md5.toLatin1());
	QNetworkReply *reply = mNetwork.put(put, bytes);
	mPartReply = reply;
	const quint64 generation = mGeneration;
	connect(reply, &QNetworkReply::finished, this, [this, reply, generation] {
		const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
		// Comes before the generation check, so a reply aborted by pause is released too.
		reply->deleteLater();
		if (generation != mGeneration) return;
		mPartReply = nullptr;
		// Without an HTTP answer, as after a timeout or a lost connection, the status is 0 and
		// counts as a failure.
		if (!succeeded(status)) {
			fail(QStringLiteral("Upload interrupted. Tap Resume to continue from saved parts."));
			return;
		}
		// A successful PUT is not taken as proof; the service is asked what it holds, and
		// checkStatus goes on from there.
		request("status", {}, [this](int status, const QJsonObject &reply) {
			if (succeeded(status))
				checkStatus(reply);
			else
				fail(QStringLiteral("Upload interrupted. Tap Resume to check saved parts."));
		});
	});
}

void OrvelleSupervisorTransfer::attach() {
	const QString caption = mDraft.value("caption").toString();
	QJsonObject body;
	if (!caption.isEmpty()) body.insert("text", caption);
	request("attach", body, [this](int status, const QJsonObject &reply) {
		// The receipt must name this upload and this conversation. If it does not, the draft
		// stays, and a resume asks for the state again and repeats attach when it is still ready.
		if (!succeeded(status) || reply.value("id") != mDraft.value("id") ||
		    reply.value("conversationId") != QJsonValue(mConversationId) ||
		    reply.value("received") != QJsonValue(true)) {
			fail(QStringLiteral("The chat receipt was not confirmed. Tap Resume to check it."));
			return;
		}
		// Progress is left at its full value. received is emitted after the draft has left the
		// keychain, with the caption taken from the kept copy because mDraft is empty by then.
		dropDraft(QStringLiteral("received"), false,
		          [this](const QJsonObject &kept) { emit received(kept.value("caption").toString()); });
	});
}
