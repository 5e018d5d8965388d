// Where the service lives: its own domain (every host the service layer may contact lies in it),
// the provisioning web service's host, the SIP proxy of the provisioned lines, the two web hosts
// of the CRM that the live chat may be served from, the web account site and the domain of the
// object store that holds message attachments, and the host that publishes the Assistant's
// shared media, and the object store and bucket of the Assistant's attachments. Deployment
// values: read from the platform settings under "tovik7/", with the product's values as defaults.
#pragma once

#include <QString>
#include <QUrl>

class QSettings;

struct Tovik7Endpoints {
	static constexpr char DefaultDomain[] = "tovik7.example";
	static constexpr char DefaultProvisioningHost[] = "provision.tovik7.example";
	static constexpr char DefaultSipProxyHost[] = "sip.tovik7.example";
	static constexpr char DefaultWebHost[] = "app.tovik7.example";
	static constexpr char DefaultSecondWebHost[] = "crm.tovik7.example";
	static constexpr char DefaultAccountHost[] = "account.tovik7.example";
	static constexpr char DefaultStorageDomain[] = "tovik7-storage.example";
	// The two letters that begin every token the service issues (the agent runner's pass among them).
	static constexpr char DefaultPassPrefix[] = "tk";
	static constexpr char DefaultMediaHost[] = "media.tovik7.example";
	static constexpr char DefaultAssistantStoreHost[] = "s3.eu-1.tovik7-storage.example";
	static constexpr char DefaultAssistantBucket[] = "orvelle-assistant";

	static constexpr char DomainKey[] = "tovik7/domain";
	static constexpr char ProvisioningHostKey[] = "tovik7/provisioningHost";
	static constexpr char SipProxyHostKey[] = "tovik7/sipProxyHost";
	static constexpr char WebHostKey[] = "tovik7/webHost";
	static constexpr char SecondWebHostKey[] = "tovik7/secondWebHost";
	static constexpr char AccountHostKey[] = "tovik7/accountHost";
	static constexpr char StorageDomainKey[] = "tovik7/storageDomain";
	static constexpr char PassPrefixKey[] = "tovik7/passPrefix";
	static constexpr char MediaHostKey[] = "tovik7/mediaHost";
	static constexpr char AssistantStoreHostKey[] = "tovik7/assistantStoreHost";
	static constexpr char AssistantBucketKey[] = "tovik7/assistantBucket";

	QString domain = DefaultDomain;
	QString provisioningHost = DefaultProvisioningHost;
	QString sipProxyHost = DefaultSipProxyHost;
	QString webHost = DefaultWebHost;
	QString secondWebHost = DefaultSecondWebHost;
	QString accountHost = DefaultAccountHost;
	QString storageDomain = DefaultStorageDomain;
	QString passPrefix = DefaultPassPrefix;
	QString mediaHost = DefaultMediaHost;
	QString assistantStoreHost = DefaultAssistantStoreHost;
	QString assistantBucket = DefaultAssistantBucket;

	// The bucket's virtual host: "<bucket>.<store host>".
	QString assistantVirtualHost() const {
		return assistantBucket + '.' + assistantStoreHost;
	}

	// Whether the service may contact url with scheme: the service's own domain or a sub-domain, no
	// user information, no port but 443.
	bool trusted(const QUrl &url, const QString &scheme) const;
	// Whether a SIP identity of that domain may be the service's line: the SIP proxy's host, or the
	// service's own domain or a sub-domain of it.
	bool ownsSipDomain(const QString &host) const;

	// The values of the platform settings store, lower-cased; a missing or empty key keeps its default.
	static Tovik7Endpoints fromSettings();
	// The same through an object kept by the caller: making a QSettings costs more than reading it.
	static Tovik7Endpoints fromSettings(const QSettings &settings);
};
