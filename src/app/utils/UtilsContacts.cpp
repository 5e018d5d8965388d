// Contacts for the UI: look-ups by address answered by the core thread, avatars, vCard sharing
// and the codes of a verification dialog.
#include "Utils.h"

#include "app/App.h"
#include "core/contact/FriendGui.h"
#include "model/cli/LogText.h"
#include "model/core/CoreModel.h"
#include "model/friend/FriendModel.h"
#include "model/tool/ToolModel.h"
#include "tool/Paths.h"
#include "tool/UtilsBase.h"
#include "tool/file/ChosenFileWriter.h"
#include "tool/file/FileNameLimit.h"
#include "tool/providers/AvatarProvider.h"
#include "tool/thread/ThreadHandoff.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QUuid>
#include <kestrova/address.h>
#include <kestrova/core.h>
#include <kestrova/friend.h>

#include <algorithm>

namespace {
// Core thread: the local contact at that address, while the core is On.
std::shared_ptr<kestrova::Friend> localContact(const QString &address, bool *coreOn = nullptr) {
	const auto core = CoreModel::currentCore();
	const bool on = core && core->getGlobalState() == kestrova::GlobalState::On;
	if (coreOn) *coreOn = on;
	if (!on) return nullptr;
	const auto interpreted = ToolModel::interpretUrl(address);
	return interpreted ? core->findFriend(interpreted) : nullptr;
}

// Asks again whenever a contact at that address is created, changed or removed.
void followContactsAt(VariantObject *answer, const QString &address) {
	const auto driver = CoreModel::getInstance();
	if (!answer || !driver) return;
	const auto concerns = [address](const std::shared_ptr<kestrova::Friend> &contact) {
		const auto own = contact ? contact->getAddress() : nullptr;
		const auto wanted = own ? ToolModel::interpretUrl(address) : nullptr;
		return wanted && own->weakEqual(wanted);
	};
	answer->makeUpdateCond(driver.get(), &CoreModel::friendCreated, concerns);
	answer->makeUpdateCond(driver.get(), &CoreModel::friendRemoved, concerns);
	answer->makeUpdateCond(driver.get(), &CoreModel::friendUpdated, concerns);
}

VariantObject *followedAnswer(const QString &name, const QVariant &initial, const QString &address,
                              std::function<QVariant()> request) {
	VariantObject *answer = Utils::createAnswer(name, initial);
	if (!answer) return nullptr;
	answer->makeRequest(std::move(request));
	followContactsAt(answer, address);
	answer->requestValue();
	return answer;
}
} // namespace

VariantObject *Utils::findAvatarByAddress(const QString &address) {
	return followedAnswer(QStringLiteral("findAvatarByAddress"), QString(""), address, [address]() -> QVariant {
		bool on = false;
		const auto contact = localContact(address, &on);
		if (!on) return QVariant();
		return FriendModel::getShownPicture(contact);
	});
}

VariantObject *Utils::findFriendByAddress(const QString &address) {
	return followedAnswer(QStringLiteral("findFriendByAddress"), QVariant(), address, [address]() -> QVariant {
		const auto core = CoreModel::currentCore();
		if (!core || core->getGlobalState() != kestrova::GlobalState::On) return QVariant();
		const auto contact = ToolModel::findFriendByAddress(address);
		if (!contact) return QVariant();
		return QVariant::fromValue(new FriendGui(FriendCore::create(contact, true, 0)));
	});
}

VariantObject *Utils::getFriendSecurityLevel(const QString &address) {
	return answerLater(QStringLiteral("getFriendSecurityLevel"), QVariant(), [address]() -> QVariant {
		const auto contact = localContact(address);
		if (!contact) return QVariant();
		return QVariant::fromValue(KestrovaEnums::fromKestrova(contact->getSecurityLevel()));
	});
}

VariantObject *Utils::getFriendAddressSecurityLevel(const QString &address) {
	return answerLater(QStringLiteral("getFriendAddressSecurityLevel"), QVariant(), [address]() -> QVariant {
		const auto contact = localContact(address);
		if (!contact) return QVariant();
		return QVariant::fromValue(
		    KestrovaEnums::fromKestrova(contact->getSecurityLevelForAddress(ToolModel::interpretUrl(address))));
	});
}

QString Utils::createAvatar(const QUrl &fileUrl) {
	const QString path = fileUrl.toLocalFile();
	if (path.isEmpty()) return QString();
	if (path.startsWith(QLatin1String("image:"))) return path;
	// The file the user chose is told by its length: its name may say whom it shows.
	if (!QFileInfo::exists(path)) {
		qWarning().noquote() << "[Utils] Avatar not found at " + LogText::length(path);
		return QString();
	}
	if (QImageReader::imageFormat(path).isEmpty()) {
		qWarning().noquote() << "[Utils] Avatar extension not supported by QImageReader for " + LogText::length(path);
		return QString();
	}
	const QString name =
	    QStringLiteral("%1.%2").arg(QUuid::createUuid().toString(QUuid::WithoutBraces), QFileInfo(path).suffix());
	const QString destination = Paths::getAvatarsDirPath() + name;
	if (!QFile::copy(path, destination)) {
		qWarning().noquote() << "[Utils] Avatar couldn't be created to " + destination;
		return QString();
	}
	return QStringLiteral("image://%1/%2").arg(AvatarProvider::ProviderId, name);
}

void Utils::openContactAtAddress(const QString &address) {
	const auto driver = CoreModel::getInstance();
	if (!driver) return;
	ThreadHandoff::post(driver.get(), [address] {
		const bool known = ToolModel::findFriendByAddress(address) != nullptr;
		ThreadHandoff::post(App::getInstance(), [address, known] {
			QQuickWindow *window = getMainWindow();
			if (!window) return;
			if (known)
				QMetaObject::invokeMethod(window, "displayContactPage", Q_ARG(QVariant, address));
			else
				QMetaObject::invokeMethod(window, "displayCreateContactPage", Q_ARG(QVariant, QString()),
				                          Q_ARG(QVariant, address));
		});
	});
}

QString Utils::createVCardFile(const QString &username, const QString &vcardAsString) {
	// The name comes from contact data (directories fill it): it becomes a plain file name of the
	// vCards folder, by the rule of every name from outside. A slash is part of a name here
	// ("AC/DC"), not a folder. A contact without given and family names is still shared, as ".vcf".
	static const QString Suffix = QStringLiteral(".vcf");
	QString name = username;
	name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
	const bool nothingLeft = std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c == '.' || c.isSpace(); });
	name = nothingLeft ? QString() : FileNameLimit::safeName(name, FileNameLimit::NameBytes - Suffix.size());
	// An earlier card of the same name is the user's file: the new one takes a numbered name, as
	// every save of the program does, and is put in place only once whole.
	const QString path = UtilsBase::proposedSavePath(Paths::getVCardsPath() + name + Suffix);
	ChosenFileWriter file(path, false);
	const QByteArray card = vcardAsString.toUtf8();
	if (!file.open() || file.write(card) != card.size() || !file.commit()) return QString();
	return path;
}

void Utils::shareByEmail(const QString &subject, const QString &body, const QString &attachment,
                         const QString &receiver) {
	Q_UNUSED(attachment)
	const auto encoded = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
	const QString mail =
	    QStringLiteral("mailto:?to=%1&subject=%2&body=%3").arg(encoded(receiver), encoded(subject), encoded(body));
	QDesktopServices::openUrl(QUrl(mail, QUrl::TolerantMode));
}

QStringList Utils::generateSecurityLettersArray(int arraySize, int correctIndex, const QString &correctCode) {
	QString alphabet;
	for (const QChar c : tr("call_zrtp_token_verification_possible_characters"))
		if (!alphabet.contains(c)) alphabet += c;
	if (arraySize < 1 || alphabet.isEmpty()) return {};
	const bool placesCode = correctIndex >= 0 && correctIndex < arraySize;
	// Every draw must differ from the others and from the code: past that many the loop would
	// never end.
	const bool codeIsDrawable =
	    correctCode.size() == 2 && alphabet.contains(correctCode.at(0)) && alphabet.contains(correctCode.at(1));
	const qsizetype drawable = alphabet.size() * alphabet.size() - (codeIsDrawable ? 1 : 0);
	if (arraySize - (placesCode ? 1 : 0) > drawable) return {};
	QStringList codes;
	auto *random = QRandomGenerator::global();
	for (int i = 0; i < arraySize; ++i) {
		if (i == correctIndex) {
			codes.append(correctCode);
			continue;
		}
		QString candidate;
		do {
			candidate = QString(alphabet.at(random->bounded(int(alphabet.size())))) +
			            alphabet.at(random->bounded(int(alphabet.size())));
		} while (codes.contains(candidate) || candidate == correctCode);
		codes.append(candidate);
	}
	return codes;
}

int Utils::getRandomIndex(int size) {
	// bounded() requires a positive bound.
	if (size <= 0) return 0;
	return QRandomGenerator::global()->bounded(size);
}
