// A folder of an ordinary user, and the process acting as that user while an OrdinaryUser::As
// lives, so that file modes bite: root reads and writes any file whatever its mode, and the suite
// runs as root in CI. Under root the folder lies where the user "nobody" reaches it and is theirs,
// and the effective user and group of every thread become theirs (the real ones stay root's, which
// takes them back); under another user nothing changes.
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

	// The process as the user while it lives.
	class As {
	public:
		explicit As(const OrdinaryUser &user) {
			if (geteuid() != 0) return;
			user.own(user.path());
			mSwitched = setegid(user.mGroup) == 0 && seteuid(user.mUser) == 0;
			QVERIFY2(mSwitched, "could not act as an ordinary user");
		}
		~As() {
			if (!mSwitched) return;
			if (seteuid(0) != 0 || setegid(0) != 0) qFatal("could not act as root again");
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
