#include "CoreSecrets.h"

#include "model/core/SecretStore.h"
#include "tool/Paths.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <kestrova/config.h>
#include <kestrova/core.h>
#include <kestrova/directory.h>
#include <kestrova/friend.h>

DEFINE_ABSTRACT_OBJECT(CoreSecrets)

const char *const CoreSecrets::MarkSection = "app";
const char *const CoreSecrets::ProvisioningMark = "provisioning_uri_in_keychain";
const char *const CoreSecrets::DirectoriesMark = "directory_secrets_in_keychain";
const char *const CoreSecrets::FormerDirectoriesFile = "directory-secrets.json";

namespace {
// Long enough for a keychain that answers at once on a loaded machine; an unlock prompt takes
// longer, and its answer is taken when it comes.
std::atomic<std::chrono::milliseconds::rep> gStartWait{5000};
} // namespace

namespace {
// Where the core reads the address it fetches at its start.
constexpr char ProvisioningSection[] = "misc";
constexpr char ProvisioningKey[] = "config-uri";

// "<prefix>" and the digest of this installation's data folder, as the saved sign-in's item.
QString account(const char *prefix) {
	const QByteArray digest =
	    QCryptographicHash::hash(Paths::getAppLocalDirPath().toUtf8(), QCryptographicHash::Sha256).toHex();
	return QString::fromLatin1(prefix) + QString::fromLatin1(digest);
}

QString formerDirectoriesPath() {
	return QDir(Paths::getAppLocalDirPath()).filePath(QString::fromLatin1(CoreSecrets::FormerDirectoriesFile));
}

std::string configured(const kestrova::Config &config) {
	return config.getString(ProvisioningSection, ProvisioningKey, "");
}

bool marked(const kestrova::Config &config, const char *mark) {
	return config.getBool(CoreSecrets::MarkSection, mark, false);
}
} // namespace

CoreSecrets::CoreSecrets(QObject *parent) : QObject(parent) {
}

CoreSecrets::~CoreSecrets() = default;

bool CoreSecrets::carriesSecrets(const QString &address) {
	const QUrl url(address, QUrl::TolerantMode);
	return !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment();
}

QString CoreSecrets::withoutSecrets(const QString &address) {
	return QUrl(address, QUrl::TolerantMode)
	    .toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::FullyEncoded);
}

QString CoreSecrets::provisioningAccount() {
	return account("provisioning-v1-");
}

QString CoreSecrets::directoriesAccount() {
	return account("directories-v1-");
}

QString CoreSecrets::probeAccount() {
	return account("probe-v1-");
}

std::chrono::milliseconds CoreSecrets::startWait() {
	return std::chrono::milliseconds(gStartWait.load());
}

void CoreSecrets::setStartWait(std::chrono::milliseconds wait) {
	gStartWait = wait.count();
}

void CoreSecrets::beforeStart(const std::shared_ptr<kestrova::Core> &core) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	mCore = core;
	kestrova::Config &config = *core->getConfig();
	if (!mRestored)
		restore(config);
	else if (!mConfigRead && config.wasRead())
		restoreMarked(config);
	core->setDirectorySecretsRead(mDirectoriesState == Directories::Readable);
	core->setDirectorySecrets(mDirectories);
	core->setDirectorySecretsSink([self = QPointer<CoreSecrets>(this)](const std::string &document) {
		if (self) self->directoriesChanged(document);
	});
	mConfigured = configured(config);
	// In memory only, for the fetch of the start: afterStart puts the file's form back before
	// anything can write the configuration.
	if (mHeld == Held::Keychain || mHeld == Held::Session)
		config.setString(ProvisioningSection, ProvisioningKey, mAddress.toStdString());
	else if (mHeld == Held::None && marked(config, ProvisioningMark))
		// Kept in the keychain, which did not give it: an address without its secrets is not fetched.
		config.cleanEntry(ProvisioningSection, ProvisioningKey);
	mHanded = configured(config);
}

void CoreSecrets::afterStart(const std::shared_ptr<kestrova::Core> &core) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	kestrova::Config &config = *core->getConfig();
	const std::string now = configured(config);
	if (now == mHanded) {
		writeConfiguration(config);
	} else {
		// The provisioning document named another address.
		const QString address = QString::fromStdString(now);
		if (carriesSecrets(address))
			keepAddress(config, address);
		else
			forgetAddress(config);
	}
	if (mHeld == Held::File && mAddressGeneration == 0) moveFormerAddress();
	askForBookPasswords(*core);
	// The core hands its document out only when it changed: a former file is moved all the same.
	if (mFormerFile && mDirectoriesGeneration == 0) storeDirectories();
}

void CoreSecrets::provisioningAddressSet(const std::shared_ptr<kestrova::Core> &core, const QString &address) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	mCore = core;
	kestrova::Config &config = *core->getConfig();
	if (carriesSecrets(address))
		keepAddress(config, address);
	else
		forgetAddress(config);
}

void CoreSecrets::restore(kestrova::Config &config) {
	mRestored = true;
	QFile former(formerDirectoriesPath());
	const bool formerThere = former.exists() && former.open(QIODevice::ReadOnly);
	QByteArray content = formerThere ? former.readAll() : QByteArray();
	std::string document = content.toStdString();
	content.fill('\0');
	if (formerThere && kestrova::Core::readsDirectorySecrets(document)) {
		// What an earlier version kept, newer than any item of the keychain (it removes the file).
		mDirectories = std::move(document);
		mFormerFile = true;
	} else {
		std::fill(document.begin(), document.end(), '\0');
		if (formerThere) {
			// Kept as it is, never removed: the keychain's item, if any, is read instead.
			qWarning().noquote() << log()
			                            .arg("%1 of an earlier version could not be read: kept as it is")
			                            .arg(QString::fromLatin1(FormerDirectoriesFile));
			//: "The passwords of your LDAP and CardDAV directories that an earlier version kept in %1 could not
			//: be read. The file is kept as it is."
			emit failed(tr("keychain_directories_file_not_read").arg(QDir::toNativeSeparators(former.fileName())));
		}
	}
	restoreMarked(config);
}

void CoreSecrets::restoreMarked(kestrova::Config &config) {
	mConfigRead = config.wasRead();
	if (!mConfigRead) {
		// Its marks are not known: what the keychain keeps for it may be anything, and a password
		// given meanwhile would replace it with fewer.
		qWarning().noquote() << log().arg("The configuration could not be read: the keychain's items are kept as "
		                                  "they are until a start reads it");
		mDirectoriesState = Directories::NotAsked;
		return;
	}
	const auto ask = [this](const QString &item, void (CoreSecrets::*answered)(qint32, QByteArray &)) {
		++mPendingAnswers;
		read(item, [this, answered](qint32 status, QByteArray &data) {
			(this->*answered)(status, data);
			data.fill('\0');
			if (--mPendingAnswers == 0 && mStartWait) mStartWait->quit();
		});
	};
	// An address given while the configuration could not be read served that session only.
	if (mHeld == Held::Session) {
		mHeld = Held::None;
		mAddress.clear();
		++mAddressGeneration;
	}
	if (const QString whole = QString::fromStdString(configured(config)); carriesSecrets(whole)) {
		// An earlier version's whole address, newer than any item of the keychain even when marked
		// (the earlier version ran after this one): moved once the core runs.
		mAddress = whole;
		mHeld = Held::File;
	} else if (mHeld == Held::None && marked(config, ProvisioningMark)) {
		ask(provisioningAccount(), &CoreSecrets::addressRead);
	}
	mDirectoriesState = Directories::Readable;
	if (!mFormerFile && marked(config, DirectoriesMark)) {
		mDirectoriesState = Directories::Unread;
		ask(directoriesAccount(), &CoreSecrets::directoriesRead);
	}
	waitForAnswers();
}

void CoreSecrets::waitForAnswers() {
	if (mPendingAnswers == 0) return;
	// The core thread waits for the keychain's worker, never for the user-interface thread (which
	// waits for this start), and not for ever: an unlock prompt may stay open.
	QEventLoop wait;
	mStartWait = &wait;
	QTimer::singleShot(startWait(), &wait, &QEventLoop::quit);
	wait.exec();
	mStartWait = nullptr;
	if (mPendingAnswers == 0) return;
	qWarning().noquote() << log().arg("The keychain did not answer in time: the start goes on without its secrets");
	//: "Your keychain has not answered yet: Orvelle starts without the passwords it keeps there and
	//: takes them once it answers (a remote configuration is fetched at the next start)."
	emit failed(tr("keychain_not_answered_yet"));
}

void CoreSecrets::addressRead(qint32 status, QByteArray &data) {
	if (status == SecretStore::Success && !data.isEmpty()) {
		mAddress = QString::fromUtf8(data);
		mHeld = Held::Keychain;
		// Come after the start: for the next one, and the configuration keeps it as it was.
		if (!mStartWait)
			if (const auto config = currentConfig()) writeConfiguration(*config);
		return;
	}
	qWarning().noquote() << log().arg("The provisioning address could not be read from the keychain (%1)").arg(status);
	//: "The provisioning address could not be read from your keychain: the remote configuration was
	//: not fetched at this start."
	emit failed(tr("keychain_provisioning_not_read"));
	// Kept as marked, whatever the answer: a locked keychain or a moved data folder answers "not
	// found" too, and the next start asks again.
}

void CoreSecrets::directoriesRead(qint32 status, QByteArray &data) {
	if (status == SecretStore::Success) {
		std::string document = data.toStdString();
		if (!kestrova::Core::readsDirectorySecrets(document)) {
			std::fill(document.begin(), document.end(), '\0');
			directoriesDamaged();
			return;
		}
		mDirectoriesState = Directories::Readable;
		mDirectories = std::move(document);
		// Come after the start: the directories take what they lack of it, and what they hold
		// besides (typed meanwhile) comes back through the sink to be kept.
		if (!mStartWait)
			if (const auto core = mCore.lock()) {
				core->setDirectorySecretsRead(true);
				core->setDirectorySecrets(mDirectories);
				askForBookPasswords(*core);
			}
		return;
	}
	// Not overwritten with fewer while it is not known to be gone.
	if (status == SecretStore::ItemNotFound) {
		mDirectoriesState = Directories::Unread;
		probeDirectories();
		return;
	}
	mDirectoriesState = Directories::Unreadable;
	qWarning().noquote()
	    << log().arg("The directories' passwords could not be read from the keychain (%1)").arg(status);
	//: "The passwords of your LDAP and CardDAV directories could not be read from your keychain: the
	//: directories are used without them until Orvelle starts again."
	emit failed(tr("keychain_directories_not_read"));
}

void CoreSecrets::directoriesDamaged() {
	mDirectoriesState = Directories::Damaged;
	qWarning().noquote() << log().arg("The directories' passwords in the keychain could not be read whole: kept as "
	                                  "they are");
	//: "The passwords of your LDAP and CardDAV directories in your keychain could not be read. They are kept there as
	//: they are until you type a password again in the settings of a directory."
	emit failed(tr("keychain_directories_damaged"));
	// Come after the start: a password typed meanwhile replaces them.
	if (!mStartWait) storeDirectories();
}

void CoreSecrets::askForBookPasswords(kestrova::Core &core) {
	QStringList books;
	for (const auto &name : core.takeBooksWithoutPassword())
		books << QString::fromStdString(name);
	if (books.isEmpty()) return;
	qWarning().noquote() << log()
	                            .arg("Credentials of an earlier version could be for more than one address book: "
	                                 "none given to %1 of them")
	                            .arg(books.size());
	//: "An earlier version kept CardDAV passwords without saying which address book each is for, so none was used:
	//: type the password of %1 again in its settings."
	emit failed(tr("keychain_books_password_unknown").arg(QLocale().createSeparatedList(books)));
}

void CoreSecrets::probeDirectories() {
	write(probeAccount(), QByteArrayLiteral("1"), [this](qint32 written) {
		read(directoriesAccount(),
		     [this, written](qint32 status, QByteArray &data) {
			     remove(probeAccount());
			     if (mDirectoriesState != Directories::Unread) return;
			     if (status == SecretStore::Success) {
				     // There after all: the keychain was locked when it was read.
				     directoriesRead(status, data);
			     } else if (written == SecretStore::Success && status == SecretStore::ItemNotFound) {
				     qWarning().noquote() << log().arg("The directories' passwords are no longer in the keychain");
				     //: "The passwords of your LDAP and CardDAV directories are no longer in your keychain: type
				     //: them again in their settings."
				     emit failed(tr("keychain_directories_gone"));
				     mDirectoriesState = Directories::Readable;
				     if (const auto core = mCore.lock()) core->setDirectorySecretsRead(true);
				     storeDirectories();
			     } else {
				     qWarning().noquote()
				         << log()
				                .arg("The directories' passwords could not be read from the keychain (%1, %2)")
				                .arg(status)
				                .arg(written);
				     mDirectoriesState = Directories::Unreadable;
				     emit failed(tr("keychain_directories_not_read"));
			     }
			     data.fill('\0');
		     });
	});
}

void CoreSecrets::keepAddress(kestrova::Config &config, const QString &address) {
	mAddress = address;
	if (!mConfigRead) {
		// The keychain's item, which the configuration may mark, is kept as it is.
		qWarning().noquote() << log().arg("The provisioning address is not kept: the configuration could not be read");
		mHeld = Held::Session;
		writeConfiguration(config);
		emit failed(tr("keychain_provisioning_not_kept"));
		return;
	}
	mHeld = Held::Keychain;
	// Stripped and marked at once: a sync of the configuration before the keychain answers
	// writes no secret, and a program that ends meanwhile finds it there at its next start.
	writeConfiguration(config);
	const quint64 generation = ++mAddressGeneration;
	write(provisioningAccount(), address.toUtf8(), [this, generation](qint32 status) {
		if (generation != mAddressGeneration) return;
		const auto config = currentConfig();
		if (status != SecretStore::Success) {
			qWarning().noquote()
			    << log().arg("The provisioning address could not be kept in the keychain (%1)").arg(status);
			mHeld = Held::Session;
			//: "The provisioning address could not be kept in your keychain. Orvelle uses it until it
			//: closes and writes it to no file: give it again after the next start."
			emit failed(tr("keychain_provisioning_not_kept"));
		}
		if (!config) return;
		writeConfiguration(*config);
		config->sync();
	});
}

void CoreSecrets::moveFormerAddress() {
	const quint64 generation = ++mAddressGeneration;
	write(provisioningAccount(), mAddress.toUtf8(), [this, generation](qint32 status) {
		if (generation != mAddressGeneration) return;
		if (status != SecretStore::Success) {
			qWarning().noquote()
			    << log().arg("The provisioning address could not be moved into the keychain (%1)").arg(status);
			//: "The provisioning address that an earlier version kept in its configuration file could not be
			//: moved into your keychain. It stays there until Orvelle can move it."
			emit failed(tr("keychain_provisioning_not_moved"));
			return;
		}
		mHeld = Held::Keychain;
		if (const auto config = currentConfig()) {
			writeConfiguration(*config);
			config->sync();
		}
	});
}

void CoreSecrets::forgetAddress(kestrova::Config &config) {
	if (mHeld == Held::None && !marked(config, ProvisioningMark)) return;
	mHeld = Held::None;
	mAddress.clear();
	++mAddressGeneration;
	config.cleanEntry(MarkSection, ProvisioningMark);
	// While the configuration could not be read, the item may be the one its file marks.
	if (mConfigRead) remove(provisioningAccount());
}

void CoreSecrets::writeConfiguration(kestrova::Config &config) const {
	switch (mHeld) {
	case Held::Keychain:
		config.setString(ProvisioningSection, ProvisioningKey, withoutSecrets(mAddress).toStdString());
		config.setBool(MarkSection, ProvisioningMark, true);
		break;
	case Held::Session:
		config.cleanEntry(ProvisioningSection, ProvisioningKey);
		config.cleanEntry(MarkSection, ProvisioningMark);
		break;
	case Held::File:
		break;
	case Held::None:
		// Marked, and not read: kept for the next start as the file held it.
		if (marked(config, ProvisioningMark) && !mConfigured.empty())
			config.setString(ProvisioningSection, ProvisioningKey, mConfigured);
		break;
	}
}

void CoreSecrets::directoriesChanged(const std::string &document) {
	mDirectories = document;
	storeDirectories();
}

void CoreSecrets::storeDirectories() {
	const auto core = mCore.lock();
	// What the earlier version's files hold until the keychain does.
	const bool former = mFormerFile || (core && core->holdsFormerDirectorySecrets());
	//: "The passwords of your LDAP and CardDAV directories that an earlier version kept in a file
	//: could not be moved into your keychain. They stay there until Orvelle can move them."
	const QString notMoved = tr("keychain_directories_not_moved");
	//: "The passwords of your LDAP and CardDAV directories could not be kept in your keychain.
	//: Orvelle uses them until it closes and writes them to no file."
	const QString notKept = tr("keychain_directories_not_kept");
	// An item that could not be read is kept whatever the directories now are: it may hold
	// credentials that are for no directory or book (an account's).
	// A password given again (or one an earlier version's files held) replaces those that could
	// not be read.
	if (mDirectoriesState == Directories::Damaged && !mDirectories.empty()) {
		qInfo().noquote() << log().arg("The directories' passwords that could not be read are replaced");
		mDirectoriesState = Directories::Readable;
		if (core) core->setDirectorySecretsRead(true);
	}
	// The stored ones were not read: what the core holds now would replace them with fewer. Not
	// answered yet, they are kept once it answers.
	if (mDirectoriesState != Directories::Readable) {
		const bool told = mDirectoriesState == Directories::Unreadable || mDirectoriesState == Directories::NotAsked;
		if (told && !mDirectories.empty()) {
			qWarning().noquote() << log()
			                            .arg("The directories' passwords are not kept: %1")
			                            .arg(mDirectoriesState == Directories::NotAsked
			                                     ? QStringLiteral("the configuration could not be read")
			                                     : QStringLiteral("the keychain's could not be read"));
			emit failed(former ? notMoved : notKept);
		}
		return;
	}
	const auto config = currentConfig();
	if (!config) return;
	const quint64 generation = ++mDirectoriesGeneration;
	if (mDirectories.empty()) {
		config->cleanEntry(MarkSection, DirectoriesMark);
		remove(directoriesAccount());
		// Secrets of directories that are gone: nothing to move.
		if (mFormerFile) QFile::remove(formerDirectoriesPath());
		mFormerFile = false;
		return;
	}
	// Marked at once, so that a program ending before the keychain answers reads it next time.
	const bool markedBefore = marked(*config, DirectoriesMark);
	config->setBool(MarkSection, DirectoriesMark, true);
	QByteArray data = QByteArray::fromStdString(mDirectories);
	write(directoriesAccount(), data, [this, generation, markedBefore, notMoved, notKept, former](qint32 status) {
		if (generation != mDirectoriesGeneration) return;
		if (status != SecretStore::Success) {
			qWarning().noquote()
			    << log().arg("The directories' passwords could not be kept in the keychain (%1)").arg(status);
			// No item to read at the next start, unless one was there before.
			if (const auto config = currentConfig(); config && !markedBefore)
				config->cleanEntry(MarkSection, DirectoriesMark);
			emit failed(former ? notMoved : notKept);
			return;
		}
		if (mFormerFile && QFile::remove(formerDirectoriesPath())) {
			qInfo().noquote() << log().arg("The directories' passwords moved from an earlier version's file into the "
			                               "keychain");
			mFormerFile = false;
		}
		// Kept: what the earlier version's files hold of it leaves them.
		if (const auto core = mCore.lock()) core->setDirectorySecrets(mDirectories);
		if (const auto config = currentConfig()) config->sync();
	});
	data.fill('\0');
}

std::shared_ptr<kestrova::Config> CoreSecrets::currentConfig() const {
	const auto core = mCore.lock();
	return core ? core->getConfig() : nullptr;
}

void CoreSecrets::read(const QString &item, std::function<void(qint32 status, QByteArray &data)> done) {
	if (SecretStore *store = SecretStore::get()) {
		store->read(item, this,
		            [done = std::move(done)](SecretStore::ReadResult &result) { done(result.status, result.data); });
		return;
	}
	ThreadHandoff::post(
	    this,
	    [done = std::move(done)] {
		    QByteArray none;
		    done(SecretStore::NotAvailable, none);
	    },
	    Qt::QueuedConnection);
}

void CoreSecrets::write(const QString &item, const QByteArray &data, std::function<void(qint32 status)> done) {
	if (SecretStore *store = SecretStore::get()) {
		store->write(item, data, this, std::move(done));
		return;
	}
	ThreadHandoff::post(
	    this, [done = std::move(done)] { done(SecretStore::NotAvailable); }, Qt::QueuedConnection);
}

void CoreSecrets::remove(const QString &item) {
	// A removal that fails leaves an item nothing reads: the marks say what counts.
	if (SecretStore *store = SecretStore::get()) store->remove(item, this, [](qint32) {});
}
