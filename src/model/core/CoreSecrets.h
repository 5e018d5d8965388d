// The secrets of the telephony core's set-up, kept in the keychain (SecretStore) and handed to each
// core in memory, never written to a file:
// - a provisioning address that carries user information, a query or a fragment (which may hold a
//   password or a token): the configuration keeps it without them, marked as kept in the keychain,
//   and the core is given it whole only for the fetch of its start;
// - the directories' secrets (LDAP bind passwords, the credentials address books' servers accepted),
//   which the core hands out and is handed back (kestrova::Core::setDirectorySecrets).
// At the first start the keychain is read (the start waits for it, at most startWait(): an
// unlock prompt left open does not hold the program back; what it answers later is taken then)
// and what an earlier version kept in files (the configuration's whole address,
// "directory-secrets.json", the directories' and address books' addresses with their user
// information) moves into the keychain, the files being cleaned once it holds them. What cannot
// be read or kept is said in a user-visible sentence; nothing is written to a file instead, and a
// document that cannot be read whole is kept as it is until a password is given again. While the
// configuration, whose marks say what the keychain keeps, could not be read, its items count as
// kept: none is asked for, replaced or removed, and what is given meanwhile is said not to be kept.
// Core thread.
#pragma once

#include "tool/AbstractObject.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <utility>

class QEventLoop;

namespace kestrova {
class Config;
class Core;
class FriendList;
} // namespace kestrova

class CoreSecrets : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit CoreSecrets(QObject *parent = nullptr);
	~CoreSecrets() override;

	// Around each start of a core: hands it what it needs in memory before, puts the configuration
	// back as its file may hold it after. The first time, reads the keychain first.
	void beforeStart(const std::shared_ptr<kestrova::Core> &core);
	void afterStart(const std::shared_ptr<kestrova::Core> &core);
	// The core was just given this provisioning address (the configuration holds it whole).
	void provisioningAddressSet(const std::shared_ptr<kestrova::Core> &core, const QString &address);

	// Whether an address holds user information, a query or a fragment; the address without them.
	static bool carriesSecrets(const QString &address);
	static QString withoutSecrets(const QString &address);
	// The keychain items of this installation, and the configuration's marks that they are there.
	static QString provisioningAccount();
	static QString directoriesAccount();
	// Written and removed to learn whether the keychain takes writes (it is not locked).
	static QString probeAccount();
	static const char *const MarkSection;
	static const char *const ProvisioningMark;
	static const char *const DirectoriesMark;
	// What an earlier version wrote in the data folder.
	static const char *const FormerDirectoriesFile;
	// How long the first start waits for the keychain's answers.
	static std::chrono::milliseconds startWait();
	static void setStartWait(std::chrono::milliseconds wait);

signals:
	// Something could not be read from or kept in the keychain: what, and what follows.
	void failed(QString message);

private:
	// Where the whole provisioning address is.
	enum class Held {
		None,     // no address with secrets
		Keychain, // in the keychain (or on its way there): the configuration holds it stripped, marked
		File,     // an earlier version's configuration holds it whole until the keychain does
		Session,  // the keychain refused it: for this session only, the configuration holds nothing
	};

	// Whether the stored directory secrets may be replaced by the core's.
	enum class Directories {
		Readable,   // read, or none stored
		Unread,     // the keychain has not answered yet (or answered "not found", which it checks)
		Unreadable, // it did not give them: what the core holds would replace them with fewer
		Damaged,    // it gave a document that cannot be read whole: kept until a password is given again
		NotAsked,   // the configuration that marks them could not be read: kept, whatever they are
	};

	// Reads what the configuration marks as kept (and an earlier version's file), waiting for the
	// keychain's answers for a while.
	void restore(kestrova::Config &config);
	// What the configuration marks as kept: asked for once it was read (at a later start when the
	// first could not read it); until then the keychain's items count as kept and are not replaced.
	void restoreMarked(kestrova::Config &config);
	void waitForAnswers();
	void addressRead(qint32 status, QByteArray &data);
	void directoriesRead(qint32 status, QByteArray &data);
	void directoriesDamaged();
	// The user is asked for the passwords of the books an earlier version's document could not say
	// were theirs.
	void askForBookPasswords(kestrova::Core &core);
	// "Not found", which a locked keychain may answer too: whether the keychain takes a write tells
	// them apart, and then it is asked again.
	void probeDirectories();
	// A whole address with secrets: into the keychain, the configuration holding it stripped from
	// now on (or, for an earlier version's, once the keychain holds it).
	void keepAddress(kestrova::Config &config, const QString &address);
	void moveFormerAddress();
	void forgetAddress(kestrova::Config &config);
	// The configuration's provisioning entries as a file may hold them.
	void writeConfiguration(kestrova::Config &config) const;
	void directoriesChanged(const std::string &document);
	void storeDirectories();
	std::shared_ptr<kestrova::Config> currentConfig() const;
	void read(const QString &account, std::function<void(qint32 status, QByteArray &data)> done);
	void write(const QString &account, const QByteArray &data, std::function<void(qint32 status)> done);
	void remove(const QString &account);

	bool mRestored = false;
	// Whether the configuration was read as it was restored: the marks say what the keychain keeps.
	bool mConfigRead = true;
	// The start's wait for the keychain, while it lasts.
	QEventLoop *mStartWait = nullptr;
	int mPendingAnswers = 0;
	std::weak_ptr<kestrova::Core> mCore;

	Held mHeld = Held::None;
	QString mAddress;
	// The configuration's address before the start (as its file holds it), and the one the core
	// was handed for its fetch.
	std::string mConfigured;
	std::string mHanded;
	quint64 mAddressGeneration = 0;

	std::string mDirectories;
	Directories mDirectoriesState = Directories::Readable;
	bool mFormerFile = false;
	quint64 mDirectoriesGeneration = 0;

	DECLARE_ABSTRACT_OBJECT
};
