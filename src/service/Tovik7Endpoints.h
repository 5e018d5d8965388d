// Where the service lives: its own domain (every host the service layer may contact lies in it),
// the provisioning web service's host and the SIP proxy of the provisioned lines. Deployment
// values: read from the platform settings under "tovik7/", with the product's values as defaults.
#pragma once

#include <QString>

struct Tovik7Endpoints {
	static constexpr char DefaultDomain[] = "tovik7.example";
	static constexpr char DefaultProvisioningHost[] = "provision.tovik7.example";
	static constexpr char DefaultSipProxyHost[] = "sip.tovik7.example";

	static constexpr char DomainKey[] = "tovik7/domain";
	static constexpr char ProvisioningHostKey[] = "tovik7/provisioningHost";
	static constexpr char SipProxyHostKey[] = "tovik7/sipProxyHost";

	QString domain = DefaultDomain;
	QString provisioningHost = DefaultProvisioningHost;
	QString sipProxyHost = DefaultSipProxyHost;

	// The values of the platform settings store, lower-cased; a missing or empty key keeps its default.
	static Tovik7Endpoints fromSettings();
};
