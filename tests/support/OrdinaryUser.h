// A folder of an ordinary user, and the process acting as that user while an OrdinaryUser::As
// lives, so that file modes bite: root reads and writes any file whatever its mode, and the suite
// runs as root in CI. Under root the folder lies where the user "nobody" reaches it and is theirs,
// and the real and effective user and group of every thread become theirs, so that a check of
// access() bites too (the saved ones stay root's, which takes them back); under another user
// nothing changes. A thread started while it acts as the user cannot take a raised priority.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>
#include <utility>

namespace orvelle::test {

class OrdinaryUser {
public:
	OrdinaryUser() {
		if (geteuid() != 0) {
			mDir = std::make_unique<QTemporaryDir>();
			return;
		}
		// The suite's own temporary folder is root's alone: nobody could not go through it.
		mDir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/orvelle-ordinary-XXXXXX"));
		const passwd *user = getpwnam("nobody");
		mUser = user ? user->pw_uid : 65534;
		mGroup = user ? user->pw_gid : 65534;
		own(mDir->path());
	}
	QString path() const {
		return mDir->path();
	}
	QString filePath(const QString &name) const {
		return mDir->filePath(name);
	}
	// Gives the user what was made in the folder since (as root).
	void own(const QString &folder) const {
		if (geteuid() != 0 || mUser == 0) return;
		QVERIFY(::chown(QFile::encodeName(folder).constData(), mUser, mGroup) == 0);
		for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
		                     QDirIterator::Subdirectories);
		     it.hasNext();)
			QVERIFY(::lchown(QFile::encodeName(it.next()).constData(), mUser, mGroup) == 0);
	}

	// The environment's folders (the home, the configuration, data and cache folders, Orvelle's data
	// folder) in the user's folder while it lives, as a program the user starts finds them.
	class Home {
	public:
		explicit Home(const OrdinaryUser &user) {
			for (const auto &[name, folder] : Folders) {
				mSaved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
				QDir().mkpath(user.filePath(QString::fromLatin1(folder)));
				qputenv(name, QFile::encodeName(user.filePath(QString::fromLatin1(folder))));
			}
			user.own(user.path());
		}
		~Home() {
			for (const Saved &saved : mSaved)
				saved.set ? qputenv(saved.name, saved.value) : qunsetenv(saved.name);
		}
		Home(const Home &) = delete;
		Home &operator=(const Home &) = delete;

	private:
		static constexpr std::pair<const char *, const char *> Folders[] = {{"HOME", "home"},
		                                                                    {"XDG_CONFIG_HOME", "home/config"},
		                                                                    {"XDG_DATA_HOME", "home/data"},
		                                                                    {"XDG_CACHE_HOME", "home/cache"},
		                                                                    {"TOVIK7_DATA_DIR", "home/tovik7"}};
		struct Saved {
			const char *name;
			QByteArray value;
			bool set;
		};
		QList<Saved> mSaved;
	};

	// The process as the user while it lives.
	class As {
	public:
		explicit As(const OrdinaryUser &user) {
			if (geteuid() != 0) return;
			user.own(user.path());
			mSwitched = setresgid(user.mGroup, user.mGroup, 0) == 0 && setresuid(user.mUser, user.mUser, 0) == 0;
			QVERIFY2(mSwitched, "could not act as an ordinary user");
		}
		~As() {
			if (!mSwitched) return;
			if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0) qFatal("could not act as root again");
		}
		As(const As &) = delete;
		As &operator=(const As &) = delete;

	private:
		bool mSwitched = false;
	};

private:
	std::unique_ptr<QTemporaryDir> mDir;
	uid_t mUser = 0;
	gid_t mGroup = 0;
};

} // namespace orvelle::test
