// Small secrets of the service layer (the saved sign-in, pending team messages, the Assistant's
// state) as items of one service in the desktop's Secret Service, through QtKeychain. Synchronous:
// called only on the keychain worker (OrvelleKeychainQueue), since the keychain may wait on the user.
// Statuses keep the platform's numbering: 0 done, -25300 no item, -50 bad input.
#pragma once

#include <QByteArray>
#include <QString>

class OrvelleKeychain {
public:
	struct ReadResult {
		qint32 status = 0;
		// The item's value; empty unless status is 0.
		QByteArray data;
	};

	static constexpr char Service[] = "example.tovik7.orvelle.desktop.session";

	static constexpr qint32 Success = 0;
	static constexpr qint32 BadParameter = -50;
	static constexpr qint32 IoError = -36;
	static constexpr qint32 ItemNotFound = -25300;
	static constexpr qint32 DuplicateItem = -25299;
	static constexpr qint32 Decode = -26275;
	static constexpr qint32 UserCanceled = -128;
	static constexpr qint32 AuthFailed = -25293;
	static constexpr qint32 NotAvailable = -25291;
	static constexpr qint32 Unimplemented = -4;
	static constexpr qint32 Internal = -26276;

	static ReadResult read(const QString &account);
	static qint32 write(const QString &account, const QByteArray &data);
	static qint32 remove(const QString &account);

	// The status of a finished QtKeychain job with the given error (QKeychain::Error).
	static qint32 status(int keychainError);
};
