// The program's fixed values. The class-level constants are used directly by code; one instance
// is the QML singleton "ConstantsCpp" and exposes a few of them read-only.
#pragma once

#include <QObject>
#include <QRegularExpression>
#include <QStringList>

class Constants : public QObject {
	Q_OBJECT
	Q_PROPERTY(QString PasswordRecoveryUrl READ getPasswordRecoveryUrl CONSTANT)
	Q_PROPERTY(QString CguUrl READ getCguUrl CONSTANT)
	Q_PROPERTY(QString PrivatePolicyUrl READ getPrivatePolicyUrl CONSTANT)
	Q_PROPERTY(QString ContactUrl READ getContactUrl CONSTANT)
	Q_PROPERTY(QString TranslationUrl READ getTranslationUrl CONSTANT)
	Q_PROPERTY(QString DefaultSipDomain READ getDefaultSipDomain CONSTANT)
	Q_PROPERTY(QString DefaultFont READ getDefaultFont CONSTANT)
	Q_PROPERTY(QString DefaultLocale READ getDefaultLocale CONSTANT)
	Q_PROPERTY(int maxMosaicParticipants READ getMaxMosaicParticipants CONSTANT)
	Q_PROPERTY(QStringList reactionsList READ getReactionsList CONSTANT)
	Q_PROPERTY(QRegularExpression uriRegExp READ getUriRegExp CONSTANT)
public:
	explicit Constants(QObject *parent = nullptr);

	static QStringList getReactionsList();

	// The SIP address pattern as written originally. POSIX classes mean nothing to JavaScript,
	// so uriRegExp is built from UriPattern, the same expression spelt portably.
	static constexpr char UriPosixPattern[] =
	    "(sip|sips):[[:alnum:]]+[.]*[[[:alnum:]]+[.]*[[:alnum:]]+]*:?[0-9]*?;transport=(tls|tcp|udp|dtls)";
	static constexpr char UriPattern[] =
	    "(sip|sips):[A-Za-z0-9]+[.]*[\\[A-Za-z0-9]+[.]*[A-Za-z0-9]+\\]*:?[0-9]*?;transport=(tls|tcp|udp|dtls)";
	QRegularExpression uriRegExp;

	// The prefix of command words, URI schemes and URI parameters.
	static constexpr char ProgramName[] = "orvelle";

	// Resources and QML.
	static constexpr char WindowIconPath[] = ":/data/image/orvelle-app-icon.svg";
	static constexpr char DefaultLocale[] = "en_EN";
	static constexpr char LanguagePath[] = ":/data/languages/";
	static constexpr char QmlViewMainWindow[] = "qrc:/qt/qml/Kestrova/view/Page/Window/Main/MainWindow.qml";
	static constexpr char QmlViewCallsWindow[] = "qrc:/qt/qml/Kestrova/view/Page/Window/Call/CallsWindow.qml";
	// The first page a signed-out start shows (the main window's stack pushes it by the same file).
	static constexpr char QmlViewSignInPage[] = "qrc:/qt/qml/Kestrova/view/Page/Main/Tovik7/Tovik7LoginPage.qml";
	static constexpr char AttachVirtualWindowMethodName[] = "attachVirtualWindow";
	static constexpr char AboutPath[] = "qrc:/ui/views/App/Main/Dialogs/About.qml";
	static constexpr char AssistantViewName[] = "Assistant";
	static constexpr char ApplicationMinimalQtVersion[] = "6.4.2";
	static constexpr char MainQmlUri[] = "Kestrova";

	// Fonts. The emoji font is the system's colour emoji font.
	static constexpr char DefaultFont[] = "Noto Sans";
	static constexpr int DefaultFontPointSize = 10;
	static constexpr char DefaultEmojiFont[] = "Noto Color Emoji";
	static constexpr int DefaultEmojiFontPointSize = 10;

	// Logging.
	static constexpr char AppDomain[] = "app";
	static constexpr qint64 MaxLogsCollectionSize = 52428800;
	static constexpr char SrcPattern[] = "/Kestrova/";

	// Names of files and folders (see Paths).
	static constexpr char PathAssistantConfig[] = "/orvelle/assistant/";
	static constexpr char PathAvatars[] = "/avatars/";
	static constexpr char PathCaptures[] = "/orvelle/captures/";
	static constexpr char PathCodecs[] = "/codecs/";
	static constexpr char PathTools[] = "/tools/";
	static constexpr char PathLogs[] = "/logs/";
	static constexpr char PathPlugins[] = "/plugins/";
	static constexpr char PathPluginsApp[] = "app/";
	static constexpr char PathUserCertificates[] = "/usr-crt/";
	static constexpr char PathCallHistoryList[] = "/call-history.db";
	static constexpr char PathConfig[] = "/kestrovarc";
	static constexpr char PathDatabase[] = "/kestrova.db";
	// These two lie in the package data folder, <prefix>/share/orvelle.
	static constexpr char PathFactoryConfig[] = "/kestrovarc-factory";
	static constexpr char PathFriendsList[] = "/friends.db";
	static constexpr char PathInstanceLock[] = "/orvelle.lock";
	static constexpr char PathRootCa[] = "/rootca.pem";
	static constexpr char PathLimeDatabase[] = "/x3dh.c25519.sqlite3";
	static constexpr char PathMessageHistoryList[] = "/message-history.db";
	static constexpr char PathZrtpSecrets[] = "/zidcache";
	static constexpr char PathVCards[] = "/vcards/";
	static constexpr char PathFiles[] = "/files/";
	static constexpr char PathMetrics[] = "/metrics/";

	// Limits.
	static constexpr qint64 MaxImageSize = 1024000;
	static constexpr int ThumbnailImageFileWidth = 285;
	static constexpr int ThumbnailImageFileHeight = 345;
	static constexpr qint64 FileSizeLimit = 524288000;
	static constexpr int MaxMosaicParticipants = 6;

	// Telephony.
	static constexpr char DefaultOAuth2RemoteProvisioningHeader[] = "x-kestrova-oauth2-token";
	static constexpr char VcardScheme[] = "orvelle-desktop:/";
	static constexpr int CbsCallInterval = 20;
	static constexpr char RcVersionName[] = "rc_version";
	static constexpr int RcVersionCurrent = 7;
	static constexpr char DefaultContactMessageExpireValue[] = "2419200";
	static constexpr char DefaultContactParametersOnRemove[] = "message-expires=0";
	static constexpr int DefaultExpires = 600;
	static constexpr int DefaultPublishExpires = 120;
	static constexpr char DownloadDefaultFileName[] = "download";
	static constexpr char KestrovaLocaleEncoding[] = "UTF-8";

	// Deployment values: the service's public web site and its support address.
	static constexpr char DownloadUrl[] = "https://www.tovik7.example/download";
	static constexpr char ContactUrl[] = "https://www.tovik7.example/contact";
	static constexpr char DefaultLogsEmail[] = "support@tovik7.example";
	// The public SIP service the account template "use-app-sip-account.rc" is written for: a
	// deployment value, set once in src/CMakeLists.txt (ORVELLE_SIP_DOMAIN).
	static constexpr char DefaultSipDomain[] = ORVELLE_DEFAULT_SIP_DOMAIN;

	// Features without an address in this product.
	static constexpr char PasswordRecoveryUrl[] = "";
	static constexpr char PrivatePolicyUrl[] = "";
	static constexpr char TranslationUrl[] = "";
	static constexpr char CguUrl[] = "";
	static constexpr char DefaultXmlrpcUri[] = "";
	static constexpr char DefaultUploadLogsServer[] = "";
	static constexpr char RetiredUploadLogsServer[] = "";
	static constexpr char DefaultConferenceURI[] = "";
	static constexpr char DefaultVideoConferenceURI[] = "";
	static constexpr char DefaultLimeServerURL[] = "";
	static constexpr char DefaultAccountApiURL[] = "";
	static constexpr char RemoteProvisioningURL[] = "";
	static constexpr char DefaultAssistantRegistrationUrl[] = "";
	static constexpr char DefaultAssistantLoginUrl[] = "";
	static constexpr char DefaultAssistantLogoutUrl[] = "";
	static constexpr char DefaultRouteAddress[] = "";
	static constexpr char RemoteProvisioningBasicAuth[] = "";
	static constexpr char OAuth2AuthorizationUrl[] = "";
	static constexpr char OAuth2AccessTokenUrl[] = "";
	static constexpr char OAuth2RedirectUri[] = "";
	static constexpr char OAuth2Identifier[] = "";
	static constexpr char OAuth2Password[] = "";
	static constexpr char OAuth2Scope[] = "";
	static constexpr char KestrovaDomain[] = "";
	static constexpr char VersionCheckReleaseUrl[] = "";
	static constexpr char VersionCheckNightlyUrl[] = "";
	static constexpr char KestrovaBZip2_exe[] = "";
	static constexpr char KestrovaBZip2_dll[] = "";
	static constexpr char DefaultRlsUri[] = "";

	// Read-only views for QML.
	QString getPasswordRecoveryUrl() const {
		return PasswordRecoveryUrl;
	}
	QString getCguUrl() const {
		return CguUrl;
	}
	QString getPrivatePolicyUrl() const {
		return PrivatePolicyUrl;
	}
	QString getContactUrl() const {
		return ContactUrl;
	}
	QString getTranslationUrl() const {
		return TranslationUrl;
	}
	QString getDefaultSipDomain() const {
		return DefaultSipDomain;
	}
	QString getDefaultFont() const {
		return DefaultFont;
	}
	QString getDefaultLocale() const {
		return DefaultLocale;
	}
	int getMaxMosaicParticipants() const {
		return MaxMosaicParticipants;
	}
	QRegularExpression getUriRegExp() const {
		return uriRegExp;
	}
};
