<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AbstractSettingsLayout</name>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>&quot;Save&quot;</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>save_settings_accessible_name</source>
        <extracomment>&quot;Save %1 settings&quot;</extracomment>
        <translation>Enregistrer les paramètres %1</translation>
    </message>
</context>
<context>
    <name>AbstractSettingsMenu</name>
    <message>
        <source>back_previous_menu_accessible_name</source>
        <extracomment>&quot;Back to previous menu&quot;</extracomment>
        <translation>Retour au menu précédent</translation>
    </message>
    <message>
        <source>settings_page_selection_accessible_name</source>
        <extracomment>&quot;Settings page selection&quot;</extracomment>
        <translation>Choix de la page de paramètres</translation>
    </message>
</context>
<context>
    <name>AbstractWindow</name>
    <message>
        <source>fps_counter</source>
        <extracomment>&quot;%1 FPS&quot;</extracomment>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>contact_dialog_pick_phone_number_or_sip_address_title</source>
        <extracomment>&quot;Choose a SIP number or address&quot;</extracomment>
        <translation>Choisissez un numéro ou une adresse SIP</translation>
    </message>
</context>
<context>
    <name>AccountCore</name>
    <message>
        <source>drawer_menu_account_connection_status_cleared</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>manage_account_status_cleared_summary</source>
        <translation>Compte désactivé, vous ne recevrez ni appels ni messages.</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_progress</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>manage_account_status_connected_summary</source>
        <translation>Vous êtes en ligne et joignable.</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_failed</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>manage_account_status_failed_summary</source>
        <translation>Erreur de connexion, vérifiez vos paramètres.</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_refreshing</source>
        <translation>Actualisation…</translation>
    </message>
</context>
<context>
    <name>AccountDeviceList</name>
    <message>
        <source>manage_account_no_device_found_error_message</source>
        <translation>Impossible de récupérer les appareils&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>AccountListView</name>
    <message>
        <source>add_an_account</source>
        <extracomment>&quot;Add an account&quot;</extracomment>
        <translation>Ajouter un compte</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>assistant_account_login_already_connected_error</source>
        <translation>Ce compte est déjà connecté</translation>
    </message>
    <message>
        <source>assistant_account_login_proxy_address_error</source>
        <translation>Impossible de créer l’adresse du proxy. Vérifiez le nom de domaine.</translation>
    </message>
    <message>
        <source>assistant_account_login_address_configuration_error</source>
        <translation>Impossible de configurer l’adresse&#xa0;: `%1`.</translation>
    </message>
    <message>
        <source>assistant_account_login_registrar_uri_error</source>
        <translation>L’URI du registrar n’est pas valide. Elle doit avoir la forme&#xa0;: sip:&lt;hôte&gt;:&lt;port&gt;;transport=&lt;transport&gt; (:&lt;port&gt; est facultatif)</translation>
    </message>
    <message>
        <source>assistant_account_login_outbound_proxy_uri_error</source>
        <translation>L’URI du proxy sortant n’est pas valide. Elle doit avoir la forme&#xa0;: sip:&lt;hôte&gt;:&lt;port&gt;;transport=&lt;transport&gt; (:&lt;port&gt; est facultatif)</translation>
    </message>
    <message>
        <source>assistant_account_login_params_configuration_error</source>
        <translation>Impossible de configurer les paramètres du compte.</translation>
    </message>
    <message>
        <source>assistant_account_add_error</source>
        <translation>Impossible d’ajouter le compte.</translation>
    </message>
    <message>
        <source>assistant_account_login_forbidden_error</source>
        <translation>Nom d’utilisateur ou mot de passe incorrect</translation>
    </message>
    <message>
        <source>assistant_account_login_error</source>
        <translation>Erreur lors de la connexion</translation>
    </message>
    <message>
        <source>assistant_register_captcha_not_https_error</source>
        <translation>La page de captcha du service de comptes n’est pas servie en HTTPS.</translation>
    </message>
</context>
<context>
    <name>AccountModel</name>
    <message>
        <source>set_mwi_server_address_failed_error_message</source>
        <translation>Impossible de définir l’adresse du serveur de messagerie vocale à partir de %1</translation>
    </message>
    <message>
        <source>set_voicemail_address_failed_error_message</source>
        <translation>Impossible de définir l’adresse de la messagerie vocale à partir de %1</translation>
    </message>
    <message>
        <source>set_conference_factory_address_failed_error_message</source>
        <translation>Impossible de définir l’adresse du serveur de conversations à partir de %1</translation>
    </message>
    <message>
        <source>set_audio_conference_factory_address_failed_error_message</source>
        <translation>Impossible de définir l’adresse du serveur de réunions à partir de %1</translation>
    </message>
    <message>
        <source>set_server_address_failed_error_message</source>
        <translation>Impossible de définir l’adresse du serveur à partir de %1</translation>
    </message>
    <message>
        <source>set_outbound_proxy_uri_failed_error_message</source>
        <translation>Impossible de définir l’URI du proxy sortant à partir de l’adresse %1. Elle doit avoir la forme&#xa0;: sip:&lt;hôte&gt;:&lt;port&gt;;transport=&lt;transport&gt; (:&lt;port&gt; est facultatif)</translation>
    </message>
</context>
<context>
    <name>AccountSettingsGeneralLayout</name>
    <message>
        <source>copied</source>
        <extracomment>&quot;Copied&quot;</extracomment>
        <translation>Copié</translation>
    </message>
    <message>
        <source>account_settings_sip_address_copied_message</source>
        <extracomment>&quot;Your SIP address has been copied in the clipboard&quot;</extracomment>
        <translation>Votre adresse SIP a été copiée dans le presse-papiers</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>account_settings_sip_address_copied_error_message</source>
        <extracomment>&quot;Error copying your SIP address&quot;</extracomment>
        <translation>Erreur lors de la copie de votre adresse SIP</translation>
    </message>
    <message>
        <source>manage_account_dialog_remove_account_title</source>
        <extracomment>&quot;Log out of the account?&quot;</extracomment>
        <translation>Se déconnecter du compte ?</translation>
    </message>
    <message>
        <source>manage_account_dialog_remove_account_message</source>
        <extracomment>&quot;If you wish to permanently delete your account, go to: %1&quot;</extracomment>
        <translation>Si vous souhaitez supprimer définitivement votre compte, rendez-vous sur : %1</translation>
    </message>
    <message>
        <source>manage_account_details_title</source>
        <extracomment>&quot;Details&quot;</extracomment>
        <translation>Détails</translation>
    </message>
    <message>
        <source>manage_account_details_subtitle</source>
        <extracomment>&quot;Edit your account information.&quot;</extracomment>
        <translation>Modifiez les informations de votre compte.</translation>
    </message>
    <message>
        <source>manage_account_devices_title</source>
        <extracomment>&quot;Your devices&quot;</extracomment>
        <translation>Vos appareils</translation>
    </message>
    <message>
        <source>manage_account_devices_subtitle</source>
        <extracomment>&quot;The list of devices connected to your account. You can remove devices you no longer use.&quot;</extracomment>
        <translation>La liste des appareils connectés à votre compte. Vous pouvez retirer ceux que vous n’utilisez plus.</translation>
    </message>
    <message>
        <source>manage_account_add_picture</source>
        <extracomment>&quot;Add an image&quot;</extracomment>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>manage_account_edit_picture</source>
        <extracomment>&quot;Edit image&quot;</extracomment>
        <translation>Modifier l’image</translation>
    </message>
    <message>
        <source>manage_account_remove_picture</source>
        <extracomment>&quot;Delete image&quot;</extracomment>
        <translation>Supprimer l’image</translation>
    </message>
    <message>
        <source>sip_address</source>
        <extracomment>&quot;SIP address&quot;</extracomment>
        <translation>Adresse SIP</translation>
    </message>
    <message>
        <source>sip_address_display_name</source>
        <extracomment>&quot;Display name&quot;</extracomment>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>sip_address_display_name_explaination</source>
        <extracomment>&quot;The name displayed to your contacts during exchanges.&quot;</extracomment>
        <translation>Le nom affiché à vos contacts lors de vos échanges.</translation>
    </message>
    <message>
        <source>manage_account_international_prefix</source>
        <extracomment>&quot;International code*&quot;</extracomment>
        <translation>Indicatif international*</translation>
    </message>
    <message>
        <source>manage_account_delete</source>
        <extracomment>&quot;Delete my account&quot;</extracomment>
        <translation>Supprimer mon compte</translation>
    </message>
    <message>
        <source>manage_account_delete_message</source>
        <extracomment>&quot;Your account will be removed from this Tovik7 client, but you will remain connected on your other clients&quot;</extracomment>
        <translation>Votre compte sera retiré de ce client Tovik7, mais vous resterez connecté sur vos autres clients</translation>
    </message>
    <message>
        <source>no_device_message</source>
        <extracomment>&quot;No device fetched&quot;</extracomment>
        <translation>Aucun appareil récupéré</translation>
    </message>
    <message>
        <source>manage_account_device_remove</source>
        <extracomment>&quot;Delete&quot;</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>manage_account_device_remove_confirm_dialog</source>
        <extracomment>&quot;Delete %1?&quot;</extracomment>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <source>manage_account_device_last_connection</source>
        <extracomment>&quot;Last login:&quot;</extracomment>
        <translation>Dernière connexion :</translation>
    </message>
    <message>
        <source>device_last_updated_time_no_info</source>
        <extracomment>&quot;No information&quot;</extracomment>
        <translation>Aucune information</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>drawer_menu_manage_account</source>
        <extracomment>&quot;My account&quot;</extracomment>
        <translation>Mon compte</translation>
    </message>
    <message>
        <source>settings_general_title</source>
        <extracomment>&quot;General&quot;</extracomment>
        <translation>Général</translation>
    </message>
    <message>
        <source>settings_account_title</source>
        <extracomment>&quot;Account settings&quot;</extracomment>
        <translation>Paramètres du compte</translation>
    </message>
    <message>
        <source>contact_editor_popup_abort_confirmation_title</source>
        <extracomment>&quot;Unsaved changes&quot;</extracomment>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>contact_editor_popup_abort_confirmation_message</source>
        <extracomment>&quot;You have unsaved changes. If you leave this page, your changes will be lost. Do you want to save your changes before continuing?&quot;</extracomment>
        <translation>Vous avez des modifications non enregistrées. Si vous quittez cette page, elles seront perdues. Voulez-vous les enregistrer avant de continuer ?</translation>
    </message>
    <message>
        <source>contact_editor_dialog_abort_confirmation_do_not_save</source>
        <extracomment>&quot;Do not save&quot;</extracomment>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>contact_editor_dialog_abort_confirmation_save</source>
        <extracomment>&quot;Save&quot;</extracomment>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>AccountSettingsParametersLayout</name>
    <message>
        <source>settings_title</source>
        <extracomment>&quot;Settings&quot;</extracomment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>settings_account_title</source>
        <extracomment>&quot;Account settings&quot;</extracomment>
        <translation>Paramètres du compte</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <extracomment>&quot;Success&quot;</extracomment>
        <translation>Succès</translation>
    </message>
    <message>
        <source>contact_editor_saved_changes_toast</source>
        <extracomment>&quot;Changes saved&quot;</extracomment>
        <translation>Modifications enregistrées</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>account_settings_mwi_uri_title</source>
        <extracomment>&quot;Voicemail server URI&quot;</extracomment>
        <translation>URI du serveur de messagerie vocale</translation>
    </message>
    <message>
        <source>mwi_server_address_tooltip</source>
        <extracomment>&quot;Address of the MWI server that sends SIP notifications to display new voicemail indicators&quot;</extracomment>
        <translation>Adresse du serveur MWI qui envoie les notifications SIP signalant les nouveaux messages vocaux</translation>
    </message>
    <message>
        <source>account_settings_voicemail_uri_title</source>
        <extracomment>&quot;Voicemail URI&quot;</extracomment>
        <translation>URI de messagerie vocale</translation>
    </message>
    <message>
        <source>voicemail_address_tooltip</source>
        <extracomment>&quot;SIP address dialed when clicking the voicemail button&quot;</extracomment>
        <translation>Adresse SIP appelée par le bouton de messagerie vocale</translation>
    </message>
    <message>
        <source>account_settings_registrar_uri_title</source>
        <extracomment>&quot;Registrar URI&quot;</extracomment>
        <translation>URI du registrar</translation>
    </message>
    <message>
        <source>account_settings_sip_proxy_url_title</source>
        <extracomment>&quot;Outbound SIP Proxy URI&quot;</extracomment>
        <translation>URI du proxy SIP sortant</translation>
    </message>
    <message>
        <source>login_proxy_server_url_tooltip</source>
        <extracomment>&quot;If this field is filled, the outbound proxy will be enabled automatically. Leave it empty to disable it.&quot;</extracomment>
        <translation>Si ce champ est rempli, le proxy sortant sera activé automatiquement. Laissez-le vide pour le désactiver.</translation>
    </message>
    <message>
        <source>account_settings_stun_server_url_title</source>
        <extracomment>&quot;STUN server address&quot;</extracomment>
        <translation>Adresse du serveur STUN</translation>
    </message>
    <message>
        <source>account_settings_enable_ice_title</source>
        <extracomment>&quot;Enable ICE&quot;</extracomment>
        <translation>Activer ICE</translation>
    </message>
    <message>
        <source>account_settings_avpf_title</source>
        <extracomment>&quot;AVPF&quot;</extracomment>
        <translation>AVPF</translation>
    </message>
    <message>
        <source>account_settings_bundle_mode_title</source>
        <extracomment>&quot;Bundle mode&quot;</extracomment>
        <translation>Mode bundle</translation>
    </message>
    <message>
        <source>account_settings_expire_title</source>
        <extracomment>&quot;Expiration (in seconds)&quot;</extracomment>
        <translation>Expiration (en secondes)</translation>
    </message>
    <message>
        <source>account_settings_conference_factory_uri_title</source>
        <extracomment>&quot;Conference factory URI&quot;</extracomment>
        <translation>URI de la fabrique de conférences</translation>
    </message>
    <message>
        <source>account_settings_audio_video_conference_factory_uri_title</source>
        <extracomment>&quot;Video conference factory uri&quot;</extracomment>
        <translation>URI de la fabrique de visioconférences</translation>
    </message>
    <message>
        <source>account_settings_lime_server_url_title</source>
        <extracomment>&quot;Lime server URL&quot;</extracomment>
        <translation>URL du serveur LIME</translation>
    </message>
    <message>
        <source>account_settings_ccmp_server_url_title</source>
        <extracomment>&quot;CCMP server URL&quot;</extracomment>
        <translation>URL du serveur CCMP</translation>
    </message>
</context>
<context>
    <name>AddParticipantsForm</name>
    <message>
        <source>search_bar_search_contacts_placeholder</source>
        <extracomment>&quot;Find contacts&quot;</extracomment>
        <translation>Rechercher des contacts</translation>
    </message>
    <message numerus="yes">
        <source>add_participant_selected_count</source>
        <extracomment>&quot;%1 selected participant(s)&quot;</extracomment>
        <translation>
            <numerusform>%1 participant sélectionné</numerusform>
            <numerusform>%1 participants sélectionnés</numerusform>
        </translation>
    </message>
    <message>
        <source>remove_participant_accessible_name</source>
        <extracomment>&quot;Remove participant %1&quot;</extracomment>
        <translation>Retirer le participant %1</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <extracomment>&quot;No result found…&quot;</extracomment>
        <translation>Aucun résultat…</translation>
    </message>
    <message>
        <source>contact_list_empty</source>
        <extracomment>&quot;No contact for the moment&quot;</extracomment>
        <translation>Aucun contact pour le moment</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsLayout</name>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>settings_advanced_invalid_url_message</source>
        <extracomment>&quot;Invalid url format&quot;</extracomment>
        <translation>Format d’URL non valide</translation>
    </message>
    <message>
        <source>settings_system_title</source>
        <extracomment>&quot;System&quot;</extracomment>
        <translation>Système</translation>
    </message>
    <message>
        <source>settings_remote_provisioning_title</source>
        <extracomment>&quot;Remote provisioning&quot;</extracomment>
        <translation>Configuration distante</translation>
    </message>
    <message>
        <source>settings_security_title</source>
        <extracomment>&quot;Security / Encryption&quot;</extracomment>
        <translation>Sécurité / Chiffrement</translation>
    </message>
    <message>
        <source>settings_advanced_audio_codecs_title</source>
        <extracomment>&quot;Audio codecs&quot;</extracomment>
        <translation>Codecs audio</translation>
    </message>
    <message>
        <source>settings_advanced_video_codecs_title</source>
        <extracomment>&quot;Video codecs&quot;</extracomment>
        <translation>Codecs vidéo</translation>
    </message>
    <message>
        <source>settings_advanced_auto_start_title</source>
        <extracomment>&quot;Auto start %1&quot;</extracomment>
        <translation>Démarrer %1 automatiquement</translation>
    </message>
    <message>
        <source>settings_advanced_remote_provisioning_url</source>
        <extracomment>&quot;Remote provisioning URL&quot;</extracomment>
        <translation>Lien de configuration distante</translation>
    </message>
    <message>
        <source>settings_advanced_download_apply_remote_provisioning</source>
        <extracomment>&quot;Download and apply&quot;</extracomment>
        <translation>Télécharger et appliquer</translation>
    </message>
    <message>
        <source>download_apply_remote_provisioning_accessible_name</source>
        <extracomment>&quot;Download and apply remote provisioning&quot;</extracomment>
        <translation>Télécharger et appliquer la configuration distante</translation>
    </message>
    <message>
        <source>settings_advanced_media_encryption_title</source>
        <extracomment>&quot;Media encryption&quot;</extracomment>
        <translation>Chiffrement des médias</translation>
    </message>
    <message>
        <source>settings_advanced_media_encryption_mandatory_title</source>
        <extracomment>&quot;Mandatory media encryption&quot;</extracomment>
        <translation>Chiffrement des médias obligatoire</translation>
    </message>
    <message>
        <source>settings_advanced_hide_fps_title</source>
        <extracomment>&quot;Hide FPS&quot;</extracomment>
        <translation>Masquer les IPS</translation>
    </message>
</context>
<context>
    <name>AllContactListView</name>
    <message>
        <source>car_favorites_contacts_title</source>
        <extracomment>&quot;Favorites&quot;</extracomment>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>generic_address_picker_contacts_list_title</source>
        <extracomment>&quot;Contacts&quot;</extracomment>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>generic_address_picker_suggestions_list_title</source>
        <extracomment>&quot;Suggestions&quot;</extracomment>
        <translation>Suggestions</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>show_action</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>hide_action</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>mark_all_read_action</source>
        <translation>Marquer tout comme lu</translation>
    </message>
    <message>
        <source>check_for_update</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>quit_action</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>remote_provisioning_dialog</source>
        <translation>Voulez-vous télécharger et appliquer la configuration distante depuis cette adresse ?</translation>
    </message>
    <message>
        <source>info_popup_error_title</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>info_popup_configuration_failed_message</source>
        <translation>La configuration distante a échoué : %1</translation>
    </message>
    <message>
        <source>info_popup_new_version_available_title</source>
        <translation>Nouvelle version disponible !</translation>
    </message>
    <message>
        <source>info_popup_new_version_available_message</source>
        <translation>Une nouvelle version de Tovik7 (%1) est disponible sur %2</translation>
    </message>
    <message>
        <source>info_popup_new_version_download_label</source>
        <translation>Téléchargez-la !</translation>
    </message>
    <message>
        <source>info_popup_error_checking_update</source>
        <translation>Une erreur est survenue lors de la recherche de mise à jour. Veuillez réessayer plus tard ou contacter l&apos;équipe du support.</translation>
    </message>
    <message>
        <source>info_popup_version_up_to_date_title</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>info_popup_version_up_to_date_message</source>
        <translation>À jour Votre version est à jour</translation>
    </message>
    <message>
        <source>configuration_error_detail</source>
        <translation>injoignable</translation>
    </message>
    <message>
        <source>application_description</source>
        <translation>Un visiophone SIP et client de communications professionnelles.</translation>
    </message>
    <message>
        <source>command_line_arg_order</source>
        <translation>Une commande pour %1, entre guillemets si elle a des arguments : « show », « call sip-address=&lt;adresse&gt; », « bye », « accept », « decline », ou un lien sip: ou tel:. Si %1 tourne déjà, la commande lui est transmise.</translation>
    </message>
    <message>
        <source>command_line_option_show_help</source>
        <translation>Afficher cette aide</translation>
    </message>
    <message>
        <source>command_line_option_show_app_version</source>
        <translation>Afficher la version de l&apos;application</translation>
    </message>
    <message>
        <source>command_line_option_config_to_fetch</source>
        <translation>Indiquer le fichier de configuration à récupérer. Il sera fusionné avec la configuration actuelle.</translation>
    </message>
    <message>
        <source>command_line_option_config_to_fetch_arg</source>
        <translation>URL, chemin ou fichier</translation>
    </message>
    <message>
        <source>command_line_option_minimized</source>
        <translation>Démarrer avec la fenêtre masquée : l&apos;icône de la zone de notification la fait réapparaître.</translation>
    </message>
    <message>
        <source>command_line_option_log_to_stdout</source>
        <translation>Afficher des informations de débogage sur la sortie standard pendant l&apos;exécution</translation>
    </message>
    <message>
        <source>command_line_option_print_app_logs_only</source>
        <translation>N&apos;afficher que les journaux de l&apos;application</translation>
    </message>
    <message>
        <source>command_line_unknown_option_not_shown</source>
        <translation>Option inconnue, non affichée : ce n&apos;est pas un nom d&apos;option (%1 caractères).</translation>
    </message>
    <message>
        <source>data_folder_in_use</source>
        <translation>Le dossier de données %1 est utilisé par un autre Orvelle qui ne répond pas : celui-ci s&apos;arrête. Quittez d&apos;abord l&apos;autre, ou démarrez celui-ci avec un autre dossier de données.</translation>
    </message>
    <message>
        <source>new_call_alert_accessible_name</source>
        <translation>Nouvel appel de %1</translation>
    </message>
    <message>
        <source>new_chat_room_message</source>
        <translation>Nouveau message reçu !</translation>
    </message>
    <message>
        <source>new_chat_room_messages</source>
        <translation>Nouveaux messages reçus !</translation>
    </message>
    <message>
        <source>new_voice_message</source>
        <translation>Message vocal reçu !</translation>
    </message>
    <message>
        <source>new_file_message</source>
        <translation>Fichier reçu !</translation>
    </message>
    <message>
        <source>new_message_alert_accessible_name</source>
        <translation>Nouveau message dans la conversation %1</translation>
    </message>
    <message>
        <source>data_folder_of_ending_program</source>
        <translation>Le dossier de données %1 est encore tenu par un Orvelle qui se ferme : celui-ci s&apos;arrête. Redémarrez Orvelle dans un instant.</translation>
    </message>
    <message>
        <source>command_not_taken</source>
        <translation>L&apos;Orvelle en cours n&apos;a rien pris de ce démarrage (il se ferme peut-être) : redémarrez Orvelle dans un instant.</translation>
    </message>
    <message>
        <source>folder_not_writable</source>
        <translation>Orvelle ne peut pas écrire dans le dossier %1 : ce qu’il y conserve n’est pas conservé tant qu’il tourne. Vérifiez que ce dossier et les dossiers au-dessus de lui sont accessibles en écriture, puis redémarrez Orvelle.</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>account_settings_dialog_invalid_password_title</source>
        <extracomment>&quot;Authentication required&quot;</extracomment>
        <translation>Authentification requise</translation>
    </message>
    <message>
        <source>account_settings_dialog_invalid_password_message</source>
        <extracomment>&quot;Login failed for account %1. You can enter your password again or check your account settings.&quot;</extracomment>
        <translation>La connexion a échoué pour le compte %1. Vous pouvez saisir à nouveau votre mot de passe ou vérifier les paramètres de votre compte.</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>&quot;Password&quot;</extracomment>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>mandatory_field_accessible_name</source>
        <extracomment>&quot;%1 mandatory&quot;</extracomment>
        <translation>%1 obligatoire</translation>
    </message>
    <message>
        <source>cancel</source>
        <extracomment>&quot;Cancel&quot;</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <extracomment>&quot;Connection&quot;</extracomment>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_password</source>
        <extracomment>&quot;Please enter a password&quot;</extracomment>
        <translation>Veuillez saisir un mot de passe</translation>
    </message>
</context>
<context>
    <name>CallChatPanel</name>
    <message>
        <source>call_chat_unavailable</source>
        <extracomment>&quot;No conversation is open for this call.&quot;</extracomment>
        <translation>Aucune conversation n&apos;est ouverte pour cet appel.</translation>
    </message>
    <message>
        <source>call_chat_waiting_for_connection</source>
        <extracomment>&quot;The conversation opens once the call is connected.&quot;</extracomment>
        <translation>La conversation s&apos;ouvre une fois l&apos;appel établi.</translation>
    </message>
    <message>
        <source>call_chat_read_only</source>
        <extracomment>&quot;This conversation cannot take new messages.&quot;</extracomment>
        <translation>Cette conversation ne peut pas recevoir de nouveaux messages.</translation>
    </message>
    <message>
        <source>call_chat_first_message_hint</source>
        <extracomment>&quot;No message yet: write the first one below.&quot;</extracomment>
        <translation>Aucun message pour l&apos;instant : écrivez le premier ci-dessous.</translation>
    </message>
</context>
<context>
    <name>CallControlBar</name>
    <message>
        <source>call_action_accept_call</source>
        <extracomment>&quot;Accept the call&quot;</extracomment>
        <translation>Accepter l&apos;appel</translation>
    </message>
    <message>
        <source>call_action_end_call</source>
        <extracomment>&quot;End call&quot;</extracomment>
        <translation>Terminer l&apos;appel</translation>
    </message>
    <message>
        <source>call_action_resume_call</source>
        <extracomment>&quot;Resume call&quot;</extracomment>
        <translation>Reprendre l&apos;appel</translation>
    </message>
    <message>
        <source>call_action_pause_call</source>
        <extracomment>&quot;Pause call&quot;</extracomment>
        <translation>Mettre l&apos;appel en pause</translation>
    </message>
    <message>
        <source>call_action_transfer_call</source>
        <extracomment>&quot;Transfer call&quot;</extracomment>
        <translation>Transférer l&apos;appel</translation>
    </message>
    <message>
        <source>call_action_start_new_call_hint</source>
        <extracomment>&quot;Start new call&quot;</extracomment>
        <translation>Démarrer un nouvel appel</translation>
    </message>
    <message>
        <source>call_display_call_list_hint</source>
        <extracomment>&quot;View call list&quot;</extracomment>
        <translation>Afficher la liste des appels</translation>
    </message>
    <message>
        <source>call_deactivate_video_hint</source>
        <extracomment>&quot;Turn off video&quot;</extracomment>
        <translation>Désactiver la vidéo</translation>
    </message>
    <message>
        <source>call_activate_video_hint</source>
        <extracomment>&quot;Enable video&quot;</extracomment>
        <translation>Activer la vidéo</translation>
    </message>
    <message>
        <source>call_activate_microphone</source>
        <extracomment>&quot;Activate microphone&quot;</extracomment>
        <translation>Activer le micro</translation>
    </message>
    <message>
        <source>call_deactivate_microphone</source>
        <extracomment>&quot;Mute microphone&quot;</extracomment>
        <translation>Couper le micro</translation>
    </message>
    <message>
        <source>call_share_screen_hint</source>
        <extracomment>&quot;Share screen…&quot;</extracomment>
        <translation>Partager l&apos;écran…</translation>
    </message>
    <message>
        <source>call_open_chat_hint</source>
        <extracomment>&quot;Open conversation…&quot;</extracomment>
        <translation>Ouvrir la conversation…</translation>
    </message>
    <message>
        <source>call_manage_participants_hint</source>
        <extracomment>&quot;Manage participants&quot;</extracomment>
        <translation>Gérer les participants</translation>
    </message>
    <message>
        <source>call_more_options_hint</source>
        <extracomment>&quot;More options…&quot;</extracomment>
        <translation>Plus d&apos;options…</translation>
    </message>
    <message>
        <source>call_action_change_conference_layout</source>
        <extracomment>&quot;Change layout&quot;</extracomment>
        <translation>Changer la disposition</translation>
    </message>
    <message>
        <source>call_action_full_screen</source>
        <extracomment>&quot;Full screen mode&quot;</extracomment>
        <translation>Mode plein écran</translation>
    </message>
    <message>
        <source>call_action_show_dialer</source>
        <extracomment>&quot;Dialer&quot;</extracomment>
        <translation>Pavé numérique</translation>
    </message>
    <message>
        <source>call_action_stop_recording</source>
        <extracomment>&quot;End recording&quot;</extracomment>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>call_action_record</source>
        <extracomment>&quot;Record call&quot;</extracomment>
        <translation>Enregistrer l&apos;appel</translation>
    </message>
    <message>
        <source>call_activate_speaker_hint</source>
        <extracomment>&quot;Activate speaker&quot;</extracomment>
        <translation>Activer le haut-parleur</translation>
    </message>
    <message>
        <source>call_deactivate_speaker_hint</source>
        <extracomment>&quot;Mute speaker&quot;</extracomment>
        <translation>Couper le haut-parleur</translation>
    </message>
    <message>
        <source>call_action_go_to_settings</source>
        <extracomment>&quot;Settings&quot;</extracomment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>call_waiting_calls_badge</source>
        <extracomment>&quot;Waiting calls&quot;</extracomment>
        <translation>Appels en attente</translation>
    </message>
</context>
<context>
    <name>CallCore</name>
    <message>
        <source>media_encryption_none</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>media_encryption_srtp</source>
        <translation>SRTP</translation>
    </message>
    <message>
        <source>media_encryption_zrtp</source>
        <translation>ZRTP</translation>
    </message>
    <message>
        <source>media_encryption_post_quantum</source>
        <translation>ZRTP post-quantique</translation>
    </message>
    <message>
        <source>media_encryption_dtls</source>
        <translation>DTLS</translation>
    </message>
    <message>
        <source>call_record_end_message</source>
        <translation>Enregistrement terminé</translation>
    </message>
    <message>
        <source>call_record_saved_in_file_message</source>
        <translation>L’enregistrement a été sauvegardé dans le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>call_stats_codec_label</source>
        <translation>Codec&#xa0;: %1 / %2 kHz</translation>
    </message>
    <message>
        <source>call_stats_bandwidth_label</source>
        <translation>Bande passante&#xa0;: %1 %2 kbit/s %3 %4 kbit/s</translation>
    </message>
    <message>
        <source>call_stats_loss_rate_label</source>
        <translation>Taux de perte&#xa0;: %1&#xa0;% %2&#xa0;%</translation>
    </message>
    <message>
        <source>call_stats_jitter_buffer_label</source>
        <translation>Tampon de gigue&#xa0;: %1 ms</translation>
    </message>
    <message>
        <source>call_stats_resolution_label</source>
        <translation>Résolution vidéo&#xa0;: %1 %2 %3 %4</translation>
    </message>
    <message>
        <source>call_stats_fps_label</source>
        <translation>IPS&#xa0;: %1 %2 %3 %4</translation>
    </message>
</context>
<context>
    <name>CallForwardSettingsLayout</name>
    <message>
        <source>settings_call_forward_address_cannot_be_empty</source>
        <extracomment>&quot;A number or SIP address is mandatory&quot;</extracomment>
        <translation>Un numéro ou une adresse SIP est obligatoire</translation>
    </message>
    <message>
        <source>settings_call_forward_activate_title</source>
        <extracomment>&quot;Forward calls&quot;</extracomment>
        <translation>Renvoyer les appels</translation>
    </message>
    <message>
        <source>settings_call_forward_activate_subtitle</source>
        <extracomment>&quot;Forward calls to voicemail or a Number / SIP Address / number&quot;</extracomment>
        <translation>Renvoyer les appels vers la messagerie vocale ou un numéro / une adresse SIP</translation>
    </message>
    <message>
        <source>settings_call_forward_destination_choose</source>
        <extracomment>&quot;Forward calls to:&quot;</extracomment>
        <translation>Renvoyer les appels vers :</translation>
    </message>
    <message>
        <source>settings_call_forward_to_voicemail</source>
        <extracomment>&quot;Voicemail&quot;</extracomment>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <source>settings_call_forward_to_sipaddress</source>
        <extracomment>&quot;Number / SIP Address&quot;</extracomment>
        <translation>Numéro / adresse SIP</translation>
    </message>
    <message>
        <source>settings_call_forward_sipaddress_title</source>
        <extracomment>&quot;Number / SIP Address:&quot;</extracomment>
        <translation>Numéro / adresse SIP :</translation>
    </message>
    <message>
        <source>settings_call_forward_sipaddress_placeholder</source>
        <extracomment>&quot;John.doe&quot;</extracomment>
        <translation>Jean.dupont</translation>
    </message>
</context>
<context>
    <name>CallHeader</name>
    <message>
        <source>call_claimed_name</source>
        <extracomment>&quot;“%1”&quot;: the name a caller gives itself, beside its address</extracomment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>call_dir</source>
        <extracomment>&quot;%1 call&quot;</extracomment>
        <translation>Appel %1</translation>
    </message>
    <message>
        <source>call_ended</source>
        <extracomment>&quot;Call ended&quot;</extracomment>
        <translation>Appel terminé</translation>
    </message>
    <message>
        <source>conference_paused</source>
        <extracomment>&quot;Meeting paused&quot;</extracomment>
        <translation>Réunion en pause</translation>
    </message>
    <message>
        <source>call_paused_by_remote</source>
        <extracomment>&quot;Call paused by remote&quot;</extracomment>
        <translation>Appel mis en pause par le correspondant</translation>
    </message>
    <message>
        <source>call_paused</source>
        <extracomment>&quot;Call paused&quot;</extracomment>
        <translation>Appel en pause</translation>
    </message>
    <message>
        <source>open_statistic_panel_accessible_name</source>
        <extracomment>&quot;Open statistic panel&quot;</extracomment>
        <translation>Ouvrir le panneau des statistiques</translation>
    </message>
    <message>
        <source>conference_user_is_sharing_screen</source>
        <extracomment>&quot;You are sharing your screen&quot;</extracomment>
        <translation>Vous partagez votre écran</translation>
    </message>
    <message>
        <source>conference_user_is_recording</source>
        <extracomment>&quot;You are recording the meeting&quot;</extracomment>
        <translation>Vous enregistrez la réunion</translation>
    </message>
    <message>
        <source>call_user_is_recording</source>
        <extracomment>&quot;You are recording the call&quot;</extracomment>
        <translation>Vous enregistrez l&apos;appel</translation>
    </message>
    <message>
        <source>conference_remote_is_recording</source>
        <extracomment>&quot;Someone is recording the meeting&quot;</extracomment>
        <translation>Quelqu&apos;un enregistre la réunion</translation>
    </message>
    <message>
        <source>call_remote_recording</source>
        <extracomment>&quot;%1 records the call&quot;</extracomment>
        <translation>%1 enregistre l&apos;appel</translation>
    </message>
    <message>
        <source>call_stop_screen_sharing</source>
        <extracomment>&quot;Stop&quot;</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>call_stop_recording</source>
        <extracomment>&quot;Stop recording&quot;</extracomment>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>stop_screen_sharing_accessible_name</source>
        <extracomment>&quot;Stop screen sharing&quot;</extracomment>
        <translation>Arrêter le partage d&apos;écran</translation>
    </message>
    <message>
        <source>stop_recording_accessible_name</source>
        <extracomment>&quot;Stop recording&quot;</extracomment>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>CallHistoryLayout</name>
    <message>
        <source>meeting_info_join_title</source>
        <extracomment>&quot;Join meeting&quot;</extracomment>
        <translation>Rejoindre la réunion</translation>
    </message>
    <message>
        <source>contact_conversation_action</source>
        <extracomment>&quot;Conversation&quot;</extracomment>
        <translation>Conversation</translation>
    </message>
    <message>
        <source>contact_call_action</source>
        <extracomment>&quot;Call&quot;</extracomment>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>contact_video_call_action</source>
        <extracomment>&quot;Video call&quot;</extracomment>
        <translation>Appel vidéo</translation>
    </message>
</context>
<context>
    <name>CallHistoryListView</name>
    <message>
        <source>call_claimed_name</source>
        <extracomment>&quot;“%1”&quot;: the name a caller gives itself, beside its address</extracomment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>call_history_entry_accessible_name</source>
        <extracomment>&quot;%1 - %2 - %3 - right arrow for call-back button&quot;</extracomment>
        <translation>%1 - %2 - %3 - flèche droite pour le bouton de rappel</translation>
    </message>
    <message>
        <source>notification_missed_call_title</source>
        <extracomment>&quot;Missed call&quot;</extracomment>
        <translation>Appel manqué</translation>
    </message>
    <message>
        <source>call_outgoing</source>
        <extracomment>&quot;Outgoing call&quot;</extracomment>
        <translation>Appel sortant</translation>
    </message>
    <message>
        <source>call_audio_incoming</source>
        <extracomment>&quot;Incoming call&quot;</extracomment>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <source>call_name_accessible_button</source>
        <extracomment>&quot;Call %1&quot;</extracomment>
        <translation>Appeler %1</translation>
    </message>
</context>
<context>
    <name>CallLayout</name>
    <message>
        <source>copied</source>
        <extracomment>&quot;Copied&quot;</extracomment>
        <translation>Copié</translation>
    </message>
    <message>
        <source>information_popup_meeting_address_copied_to_clipboard</source>
        <extracomment>&quot;The meeting link has been copied to the clipboard&quot;</extracomment>
        <translation>Le lien de la réunion a été copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>information_popup_meeting_address_copy_failed</source>
        <extracomment>&quot;The meeting link could not be copied to the clipboard&quot;</extracomment>
        <translation>Le lien de la réunion n&apos;a pas pu être copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>meeting_event_conference_destroyed</source>
        <extracomment>&quot;You have left the meeting&quot;</extracomment>
        <translation>Vous avez quitté la réunion</translation>
    </message>
    <message>
        <source>call_ended_by_user</source>
        <extracomment>&quot;You have ended the call&quot;</extracomment>
        <translation>Vous avez mis fin à l&apos;appel</translation>
    </message>
    <message>
        <source>call_ended_by_remote</source>
        <extracomment>&quot;Your caller has ended the call&quot;</extracomment>
        <translation>Votre correspondant a mis fin à l&apos;appel</translation>
    </message>
    <message>
        <source>conference_call_empty</source>
        <extracomment>&quot;Waiting for other participants…&quot;</extracomment>
        <translation>En attente d&apos;autres participants…</translation>
    </message>
    <message>
        <source>conference_share_link_title</source>
        <extracomment>&quot;Share link&quot;</extracomment>
        <translation>Partager le lien</translation>
    </message>
</context>
<context>
    <name>CallList</name>
    <message>
        <source>remote_group_call</source>
        <translation>Appel de groupe distant</translation>
    </message>
    <message>
        <source>local_group_call</source>
        <translation>Appel de groupe local</translation>
    </message>
    <message>
        <source>info_popup_error_title</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>info_popup_merge_calls_failed_message</source>
        <translation>Impossible de fusionner les appels</translation>
    </message>
</context>
<context>
    <name>CallListPanel</name>
    <message>
        <source>Merger tous les appels</source>
        <extracomment>&quot;Merge all calls&quot;</extracomment>
        <translation>Fusionner tous les appels</translation>
    </message>
</context>
<context>
    <name>CallListView</name>
    <message>
        <source>meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>call</source>
        <translation>Appel</translation>
    </message>
    <message>
        <source>paused_call_or_meeting</source>
        <translation>%1 en pause</translation>
    </message>
    <message>
        <source>ongoing_call_or_meeting</source>
        <translation>%1 en cours</translation>
    </message>
    <message>
        <source>transfer_call_name_accessible_name</source>
        <translation>Transférer l&apos;appel %1</translation>
    </message>
    <message>
        <source>resume_call_name_accessible_name</source>
        <translation>Reprendre l&apos;appel %1</translation>
    </message>
    <message>
        <source>pause_call_name_accessible_name</source>
        <translation>Mettre l&apos;appel %1 en pause</translation>
    </message>
    <message>
        <source>end_call_name_accessible_name</source>
        <translation>Terminer l&apos;appel %1</translation>
    </message>
    <message>
        <source>call_audio_incoming</source>
        <extracomment>&quot;Incoming call&quot;</extracomment>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <source>accept_call_name_accessible_name</source>
        <extracomment>&quot;Accept %1 call&quot;</extracomment>
        <translation>Accepter l&apos;appel %1</translation>
    </message>
</context>
<context>
    <name>CallModel</name>
    <message>
        <source>call_error_no_response_toast</source>
        <translation>Pas de réponse</translation>
    </message>
    <message>
        <source>call_error_forbidden_resource_toast</source>
        <translation>403&#xa0;: accès refusé</translation>
    </message>
    <message>
        <source>call_error_user_declined_toast</source>
        <translation>Votre correspondant a refusé l’appel</translation>
    </message>
    <message>
        <source>call_error_user_not_found_toast</source>
        <translation>Utilisateur introuvable</translation>
    </message>
    <message>
        <source>call_error_not_answered_toast</source>
        <translation>Délai de la requête dépassé</translation>
    </message>
    <message>
        <source>call_error_user_busy_toast</source>
        <translation>Votre correspondant est occupé</translation>
    </message>
    <message>
        <source>call_error_io_error_toast</source>
        <translation>Service indisponible ou erreur réseau</translation>
    </message>
    <message>
        <source>call_error_do_not_disturb_toast</source>
        <translation>Votre correspondant ne souhaite pas être dérangé</translation>
    </message>
    <message>
        <source>call_error_incompatible_media_params_toast</source>
        <translation>Votre correspondant ne peut pas accepter l’appel</translation>
    </message>
    <message>
        <source>call_error_temporarily_unavailable_toast</source>
        <translation>Temporairement indisponible</translation>
    </message>
    <message>
        <source>call_error_server_timeout_toast</source>
        <translation>Délai du serveur dépassé</translation>
    </message>
</context>
<context>
    <name>CallPage</name>
    <message>
        <source>history_call_start_title</source>
        <extracomment>&quot;New call&quot;</extracomment>
        <translation>Nouvel appel</translation>
    </message>
    <message>
        <source>call_history_empty_title</source>
        <extracomment>&quot;Empty call history&quot;</extracomment>
        <translation>Historique d&apos;appels vide</translation>
    </message>
    <message>
        <source>history_dialog_delete_all_call_logs_title</source>
        <extracomment>&quot;Delete call history ?&quot;</extracomment>
        <translation>Supprimer l&apos;historique d&apos;appels ?</translation>
    </message>
    <message>
        <source>history_dialog_delete_all_call_logs_message</source>
        <extracomment>&quot;Call history will be permanently deleted.&quot;</extracomment>
        <translation>L&apos;historique d&apos;appels sera définitivement supprimé.</translation>
    </message>
    <message>
        <source>history_dialog_delete_call_logs_title</source>
        <extracomment>&quot;Delete call history ?&quot;</extracomment>
        <translation>Supprimer l&apos;historique d&apos;appels ?</translation>
    </message>
    <message>
        <source>history_dialog_delete_call_logs_message</source>
        <extracomment>&quot;Call history with this user will be permanently deleted.&quot;</extracomment>
        <translation>L&apos;historique d&apos;appels avec cet utilisateur sera définitivement supprimé.</translation>
    </message>
    <message>
        <source>call_history_call_list_title</source>
        <extracomment>&quot;Calls&quot;</extracomment>
        <translation>Appels</translation>
    </message>
    <message>
        <source>call_history_list_options_accessible_name</source>
        <extracomment>&quot;Call history options&quot;</extracomment>
        <translation>Options de l&apos;historique d&apos;appels</translation>
    </message>
    <message>
        <source>menu_delete_history</source>
        <extracomment>&quot;Delete history&quot;</extracomment>
        <translation>Supprimer l&apos;historique</translation>
    </message>
    <message>
        <source>create_new_call_accessible_name</source>
        <extracomment>&quot;Create new call&quot;</extracomment>
        <translation>Passer un nouvel appel</translation>
    </message>
    <message>
        <source>call_search_in_history</source>
        <extracomment>&quot;Find call&quot;</extracomment>
        <translation>Rechercher un appel</translation>
    </message>
    <message>
        <source>call_forward_to_address_info</source>
        <extracomment>&quot;Forward calls to: &quot;</extracomment>
        <translation>Renvoyer les appels vers : </translation>
    </message>
    <message>
        <source>call_forward_to_address_info_voicemail</source>
        <extracomment>&quot;Voicemail&quot;</extracomment>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <extracomment>&quot;No result found…&quot;</extracomment>
        <translation>Aucun résultat…</translation>
    </message>
    <message>
        <source>history_list_empty_history</source>
        <extracomment>&quot;No call in history&quot;</extracomment>
        <translation>Aucun appel dans l&apos;historique</translation>
    </message>
    <message>
        <source>return_to_call_history_accessible_name</source>
        <extracomment>&quot;Return to call history&quot;</extracomment>
        <translation>Revenir à l&apos;historique d&apos;appels</translation>
    </message>
    <message>
        <source>call_action_start_new_call</source>
        <extracomment>&quot;New call&quot;</extracomment>
        <translation>Nouvel appel</translation>
    </message>
    <message>
        <source>call_start_group_call_title</source>
        <extracomment>&quot;Group call&quot;</extracomment>
        <translation>Appel de groupe</translation>
    </message>
    <message>
        <source>call_action_start_group_call</source>
        <extracomment>&quot;Start&quot;</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>group_call_error_must_have_name</source>
        <extracomment>&quot;A name must be provided for the call&quot;</extracomment>
        <translation>Un nom doit être donné à l&apos;appel</translation>
    </message>
    <message>
        <source>group_call_error_not_connected</source>
        <extracomment>&quot;You are not connected&quot;</extracomment>
        <translation>Vous n&apos;êtes pas connecté</translation>
    </message>
    <message>
        <source>call_history_options_accessible_name</source>
        <extracomment>&quot;Call history options&quot;</extracomment>
        <translation>Options de l&apos;historique d&apos;appels</translation>
    </message>
    <message>
        <source>menu_see_existing_contact</source>
        <extracomment>&quot;Show contact&quot;</extracomment>
        <translation>Voir le contact</translation>
    </message>
    <message>
        <source>menu_add_address_to_contacts</source>
        <extracomment>&quot;Add to contacts&quot;</extracomment>
        <translation>Ajouter aux contacts</translation>
    </message>
    <message>
        <source>menu_copy_sip_address</source>
        <extracomment>&quot;Copy SIP address&quot;</extracomment>
        <translation>Copier l&apos;adresse SIP</translation>
    </message>
    <message>
        <source>sip_address_copied_to_clipboard_toast</source>
        <extracomment>&quot;SIP address copied&quot;</extracomment>
        <translation>Adresse SIP copiée</translation>
    </message>
    <message>
        <source>sip_address_copied_to_clipboard_message</source>
        <extracomment>&quot;The address has been copied to the clipboard&quot;</extracomment>
        <translation>L&apos;adresse a été copiée dans le presse-papiers</translation>
    </message>
    <message>
        <source>sip_address_copy_to_clipboard_error</source>
        <extracomment>&quot;Error copying address&quot;</extracomment>
        <translation>Erreur lors de la copie de l&apos;adresse</translation>
    </message>
    <message>
        <source>notification_missed_call_title</source>
        <extracomment>&quot;Missed call&quot;</extracomment>
        <translation>Appel manqué</translation>
    </message>
    <message>
        <source>call_outgoing</source>
        <extracomment>&quot;Outgoing call&quot;</extracomment>
        <translation>Appel sortant</translation>
    </message>
    <message>
        <source>call_audio_incoming</source>
        <extracomment>&quot;Incoming call&quot;</extracomment>
        <translation>Appel entrant</translation>
    </message>
</context>
<context>
    <name>CallSecurityIndicator</name>
    <message>
        <source>conference_end_to_end_encrypted</source>
        <extracomment>&quot;End to end encrypted meeting&quot;</extracomment>
        <translation>Réunion chiffrée de bout en bout</translation>
    </message>
    <message>
        <source>conference_srtp_point_to_point_encrypted</source>
        <extracomment>&quot;Point to point encrypted meeting&quot;</extracomment>
        <translation>Réunion chiffrée de point à point</translation>
    </message>
    <message>
        <source>call_srtp_point_to_point_encrypted</source>
        <extracomment>&quot;Point-to-point encrypted call&quot;</extracomment>
        <translation>Appel chiffré de point à point</translation>
    </message>
    <message>
        <source>call_zrtp_sas_validation_required</source>
        <extracomment>&quot;Validation required&quot;</extracomment>
        <translation>Vérification nécessaire</translation>
    </message>
    <message>
        <source>call_zrtp_end_to_end_encrypted</source>
        <extracomment>&quot;End-to-end encrypted call&quot;</extracomment>
        <translation>Appel chiffré de bout en bout</translation>
    </message>
    <message>
        <source>call_waiting_for_encryption_info</source>
        <extracomment>&quot;Waiting for encryption&quot;</extracomment>
        <translation>En attente du chiffrement</translation>
    </message>
</context>
<context>
    <name>CallSettingsLayout</name>
    <message>
        <source>settings_call_devices_title</source>
        <extracomment>&quot;Devices&quot;</extracomment>
        <translation>Périphériques</translation>
    </message>
    <message>
        <source>settings_call_devices_subtitle</source>
        <extracomment>&quot;You can change the audio output devices, microphone, and camera.&quot;</extracomment>
        <translation>Vous pouvez changer les périphériques de sortie audio, le microphone et la caméra.</translation>
    </message>
    <message>
        <source>settings_calls_echo_canceller_title</source>
        <extracomment>&quot;Echo canceller&quot;</extracomment>
        <translation>Annulateur d’écho</translation>
    </message>
    <message>
        <source>settings_calls_echo_canceller_subtitle</source>
        <extracomment>&quot;Prevents echo from being heard by your correspondent&quot;</extracomment>
        <translation>Évite que votre correspondant entende de l’écho</translation>
    </message>
    <message>
        <source>settings_calls_noise_suppressor_title</source>
        <extracomment>&quot;Noise suppression&quot;</extracomment>
        <translation>Suppression du bruit</translation>
    </message>
    <message>
        <source>settings_calls_noise_suppressor_subtitle</source>
        <extracomment>&quot;Cleans up unwanted background noise&quot;</extracomment>
        <translation>Supprime les bruits de fond indésirables</translation>
    </message>
    <message>
        <source>settings_calls_auto_record_title</source>
        <extracomment>&quot;Enable automatic call recording&quot;</extracomment>
        <translation>Enregistrer automatiquement les appels</translation>
    </message>
    <message>
        <source>settings_calls_auto_answer_title</source>
        <extracomment>&quot;Automatically answer incoming calls&quot;</extracomment>
        <translation>Répondre automatiquement aux appels entrants</translation>
    </message>
    <message>
        <source>settings_calls_auto_answer_subtitle</source>
        <extracomment>&quot;Incoming calls will be answered automatically&quot;</extracomment>
        <translation>Les appels entrants seront décrochés automatiquement</translation>
    </message>
    <message>
        <source>settings_calls_call_view_in_background_title</source>
        <extracomment>&quot;Keep the call view in background&quot;</extracomment>
        <translation>Garder la fenêtre d’appel en arrière-plan</translation>
    </message>
    <message>
        <source>settings_calls_call_view_in_background_subtitle</source>
        <extracomment>&quot;The call window will not be brought to the foreground&quot;</extracomment>
        <translation>La fenêtre d’appel ne passera pas au premier plan</translation>
    </message>
    <message>
        <source>settings_call_enable_tones_title</source>
        <extracomment>&quot;Tones&quot;</extracomment>
        <translation>Tonalités</translation>
    </message>
    <message>
        <source>settings_call_enable_tones_subtitle</source>
        <extracomment>&quot;Enable tones&quot;</extracomment>
        <translation>Activer les tonalités</translation>
    </message>
    <message>
        <source>settings_calls_command_line_title</source>
        <extracomment>&quot;Command Line to run upon incoming call&quot;</extracomment>
        <translation>Ligne de commande à exécuter à chaque appel entrant</translation>
    </message>
    <message>
        <source>settings_calls_command_line_title_place_holder</source>
        <extracomment>&quot;command &quot;https://example.org/incoming?phone=$1&amp;displayName=$2&quot;&quot;</extracomment>
        <translation>commande &quot;https://example.org/incoming?phone=$1&amp;displayName=$2&quot;</translation>
    </message>
    <message>
        <source>settings_calls_command_line_error_program_placeholder</source>
        <extracomment>&quot;The program (first word) cannot contain $1 or $2: a caller would choose what runs&quot;</extracomment>
        <translation>Le programme (premier mot) ne peut pas contenir $1 ou $2 : un appelant choisirait ce qui s’exécute</translation>
    </message>
    <message>
        <source>settings_calls_command_line_error_launch_placeholder</source>
        <extracomment>&quot;$1 and $2 cannot stand where they would choose what runs: in the words of env, sudo and the like, in a shell&apos;s options, or where a shell&apos;s script starts a command or writes a file&quot;</extracomment>
        <translation>$1 et $2 ne peuvent pas figurer là où ils choisiraient ce qui s’exécute : dans les mots de env, sudo et semblables, dans les options d’un shell, ni là où le script d’un shell lance une commande ou écrit dans un fichier</translation>
    </message>
</context>
<context>
    <name>CallSettingsPanel</name>
    <message>
        <source>close_name_panel_accessible_button</source>
        <extracomment>&quot;Close %1 panel&quot;</extracomment>
        <translation>Fermer le panneau %1</translation>
    </message>
</context>
<context>
    <name>CallSidePanel</name>
    <message>
        <source>call_transfer_current_call_title</source>
        <extracomment>&quot;Transfer %1 to…&quot;</extracomment>
        <translation>Transférer %1 à…</translation>
    </message>
    <message>
        <source>call_action_start_new_call</source>
        <extracomment>&quot;New call&quot;</extracomment>
        <translation>Nouvel appel</translation>
    </message>
    <message>
        <source>call_action_show_dialer</source>
        <extracomment>&quot;Dialer&quot;</extracomment>
        <translation>Pavé numérique</translation>
    </message>
    <message>
        <source>call_action_change_layout</source>
        <extracomment>&quot;Change layout&quot;</extracomment>
        <translation>Changer la disposition</translation>
    </message>
    <message>
        <source>call_action_go_to_calls_list</source>
        <extracomment>&quot;Call list&quot;</extracomment>
        <translation>Liste des appels</translation>
    </message>
    <message>
        <source>call_action_go_to_settings</source>
        <extracomment>&quot;Settings&quot;</extracomment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>conference_action_screen_sharing</source>
        <extracomment>&quot;Share your screen&quot;</extracomment>
        <translation>Partager votre écran</translation>
    </message>
    <message>
        <source>call_encryption_title</source>
        <extracomment>&quot;Encryption&quot;</extracomment>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>call_stats_title</source>
        <extracomment>&quot;Statistics&quot;</extracomment>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>add</source>
        <extracomment>&quot;Add&quot;</extracomment>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>CallStatistics</name>
    <message>
        <source>call_stats_audio_title</source>
        <extracomment>&quot;Audio&quot;</extracomment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>call_stats_video_title</source>
        <extracomment>&quot;Video&quot;</extracomment>
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>CallTransferPanel</name>
    <message>
        <source>call_transfer_confirm_dialog_tittle</source>
        <extracomment>&quot;Confirm transfer&quot;</extracomment>
        <translation>Confirmer le transfert</translation>
    </message>
    <message>
        <source>call_transfer_confirm_dialog_message</source>
        <extracomment>&quot;You are going to transfer %1 to %2.&quot;</extracomment>
        <translation>Vous allez transférer %1 à %2.</translation>
    </message>
</context>
<context>
    <name>CallsWindow</name>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>conference_error_empty_uri</source>
        <extracomment>&quot;Meeting could not start due to URI error.&quot;</extracomment>
        <translation>La réunion n&apos;a pas pu démarrer à cause d&apos;une erreur d&apos;URI.</translation>
    </message>
    <message>
        <source>call_transfer_in_progress_toast</source>
        <extracomment>&quot;Transfer in progress, please wait&quot;</extracomment>
        <translation>Transfert en cours, veuillez patienter</translation>
    </message>
    <message>
        <source>call_transfer_failed_toast</source>
        <extracomment>&quot;Transfer failed&quot;</extracomment>
        <translation>Le transfert a échoué</translation>
    </message>
    <message>
        <source>call_close_window_dialog_title</source>
        <extracomment>&quot;End all current calls ?&quot;</extracomment>
        <translation>Terminer tous les appels en cours ?</translation>
    </message>
    <message>
        <source>call_close_window_dialog_message</source>
        <extracomment>&quot;The window is about to be closed. This will end all current calls.&quot;</extracomment>
        <translation>La fenêtre va être fermée. Cela mettra fin à tous les appels en cours.</translation>
    </message>
    <message>
        <source>call_quit_dialog_message</source>
        <extracomment>&quot;Orvelle is about to quit. This will end all current calls.&quot;</extracomment>
        <translation>Orvelle va se fermer. Cela mettra fin à tous les appels en cours.</translation>
    </message>
    <message>
        <source>copied</source>
        <extracomment>&quot;Copied&quot;</extracomment>
        <translation>Copié</translation>
    </message>
    <message>
        <source>information_popup_meeting_address_copied_to_clipboard</source>
        <extracomment>&quot;Meeting link has been copied to the clipboard&quot;</extracomment>
        <translation>Le lien de la réunion a été copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>information_popup_meeting_address_copy_failed</source>
        <extracomment>&quot;The meeting link could not be copied to the clipboard&quot;</extracomment>
        <translation>Le lien de la réunion n&apos;a pas pu être copié dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>CarddavModel</name>
    <message>
        <source>settings_contacts_carddav_credentials_elsewhere_error</source>
        <extracomment>&quot;Another address book, %1, keeps a password for this user name and realm on another server, and a password goes only to the server it was typed for. Save this one with another user name, or remove %1 first.&quot;</extracomment>
        <translation>Un autre carnet d’adresses, %1, garde un mot de passe pour ce nom d’utilisateur et ce domaine sur un autre serveur, et un mot de passe ne va qu’au serveur pour lequel il a été saisi. Enregistrez celui-ci avec un autre nom d’utilisateur, ou supprimez d’abord %1.</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_moved_message</source>
        <extracomment>&quot;The server moved this address book to %1, another server. Check that this is its new address, and enter it if you trust it.&quot;</extracomment>
        <translation>Le serveur a déplacé ce carnet d’adresses vers %1, un autre serveur. Vérifiez qu’il s’agit bien de sa nouvelle adresse, et saisissez-la si vous lui faites confiance.</translation>
    </message>
</context>
<context>
    <name>CarddavSettingsLayout</name>
    <message>
        <source>settings_contacts_delete_carddav_server_title</source>
        <extracomment>&quot;Delete CardDAV address book?&quot;</extracomment>
        <translation>Supprimer le carnet d’adresses CardDAV ?</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_title</source>
        <extracomment>&quot;CardDAV address book&quot;</extracomment>
        <translation>Carnet d’adresses CardDAV</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_subtitle</source>
        <extracomment>&quot;Add a CardDAV address book to sync your Tovik7 contacts with a third-party address book.&quot;</extracomment>
        <translation>Ajoutez un carnet d’adresses CardDAV pour synchroniser vos contacts Tovik7 avec un carnet d’adresses tiers.</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>&quot;Save&quot;</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_popup_invalid_error</source>
        <extracomment>&quot;Check that all information has been entered.&quot;</extracomment>
        <translation>Vérifiez que toutes les informations ont été saisies.</translation>
    </message>
    <message>
        <source>information_popup_synchronization_success_title</source>
        <extracomment>&quot;Success&quot;</extracomment>
        <translation>Succès</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_synchronization_success_message</source>
        <extracomment>&quot;The CardDAV address book is synchronized.&quot;</extracomment>
        <translation>Le carnet d’adresses CardDAV est synchronisé.</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_popup_synchronization_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_popup_synchronization_error_message</source>
        <extracomment>&quot;Synchronization error : %1&quot;</extracomment>
        <translation>Erreur de synchronisation : %1</translation>
    </message>
    <message>
        <source>sip_address_display_name</source>
        <extracomment>&quot;Display name&quot;</extracomment>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_server_url_title</source>
        <extracomment>&quot;Server URL&quot;</extracomment>
        <translation>URL du serveur</translation>
    </message>
    <message>
        <source>username</source>
        <extracomment>&quot;Username&quot;</extracomment>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>&quot;Password&quot;</extracomment>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_realm_title</source>
        <extracomment>&quot;Authentication realm&quot;</extracomment>
        <translation>Domaine d’authentification</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_use_as_default_title</source>
        <extracomment>&quot;Store newly created contacts here&quot;</extracomment>
        <translation>Enregistrer ici les nouveaux contacts</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_password_dropped</source>
        <extracomment>&quot;A password kept for this address book is not used for another server URL or user name: type it again, or the address book is saved without one.&quot;</extracomment>
        <translation>Un mot de passe conservé pour ce carnet d’adresses ne sert pas pour une autre URL de serveur ou un autre nom d’utilisateur : saisissez-le à nouveau, sinon le carnet d’adresses est enregistré sans mot de passe.</translation>
    </message>
</context>
<context>
    <name>ChangeLayoutForm</name>
    <message>
        <source>conference_layout_grid</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>conference_layout_active_speaker</source>
        <translation>Intervenant actif</translation>
    </message>
    <message>
        <source>conference_layout_audio_only</source>
        <translation>Audio uniquement</translation>
    </message>
</context>
<context>
    <name>ChatAudioContent</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>ChatCore</name>
    <message>
        <source>info_toast_deleted_title</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>info_toast_deleted_message_history</source>
        <translation>L’historique des messages a été supprimé</translation>
    </message>
</context>
<context>
    <name>ChatDroppableTextArea</name>
    <message>
        <source>chat_view_send_area_placeholder_text</source>
        <extracomment>&quot;Say something…&quot;</extracomment>
        <translation>Dites quelque chose…</translation>
    </message>
</context>
<context>
    <name>ChatListView</name>
    <message>
        <source>focused_chat_accessible_label</source>
        <extracomment>&quot;%1 chat %2&quot;</extracomment>
        <translation>Conversation %1 %2</translation>
    </message>
    <message>
        <source>unread_messages_accessible_label</source>
        <extracomment>&quot;: %1 unread messages&quot;</extracomment>
        <translation> : %1 messages non lus</translation>
    </message>
    <message>
        <source>chat_message_is_writing_info</source>
        <extracomment>&quot;%1 is writing…&quot;</extracomment>
        <translation>%1 est en train d&apos;écrire…</translation>
    </message>
    <message>
        <source>chat_message_draft_sending_text</source>
        <extracomment>&quot;Draft : %1&quot;</extracomment>
        <translation>Brouillon : %1</translation>
    </message>
    <message>
        <source>chat</source>
        <extracomment>&quot;%1 chat&quot;</extracomment>
        <translation>Conversation %1</translation>
    </message>
    <message>
        <source>chat_room_unmute</source>
        <extracomment>&quot;Unmute&quot;</extracomment>
        <translation>Réactiver les notifications</translation>
    </message>
    <message>
        <source>chat_room_mute</source>
        <extracomment>&quot;Mute&quot;</extracomment>
        <translation>Mettre en sourdine</translation>
    </message>
    <message>
        <source>chat_room_mark_as_read</source>
        <extracomment>&quot;Mark as read&quot;</extracomment>
        <translation>Marquer comme lu</translation>
    </message>
    <message>
        <source>chat_room_leave</source>
        <extracomment>&quot;Leave&quot;</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>chat_list_leave_chat_popup_title</source>
        <extracomment>&quot;Leave the conversation ?&quot;</extracomment>
        <translation>Quitter la conversation ?</translation>
    </message>
    <message>
        <source>chat_list_leave_chat_popup_message</source>
        <extracomment>&quot;You will not be able to send or receive messages in this conversation anymore. Do You want to continue ?&quot;</extracomment>
        <translation>Vous ne pourrez plus envoyer ni recevoir de messages dans cette conversation. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>chat_room_delete</source>
        <extracomment>&quot;Delete&quot;</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>chat_list_delete_chat_popup_title</source>
        <extracomment>&quot;Delete the conversation ?&quot;</extracomment>
        <translation>Supprimer la conversation ?</translation>
    </message>
    <message>
        <source>chat_list_delete_chat_popup_message</source>
        <extracomment>&quot;This conversation and all its messages will be deleted. Do You want to continue ?&quot;</extracomment>
        <translation>Cette conversation et tous ses messages seront supprimés. Voulez-vous continuer ?</translation>
    </message>
</context>
<context>
    <name>ChatMessage</name>
    <message>
        <source>chat_message_copied_to_clipboard_title</source>
        <extracomment>&quot;Copied&quot; / &quot;in clipboard&quot;</extracomment>
        <translation>Copié</translation>
    </message>
    <message>
        <source>chat_message_copied_to_clipboard_toast</source>
        <translation>dans le presse-papiers</translation>
    </message>
    <message>
        <source>chat_message_forwarded</source>
        <extracomment>&quot;Forwarded&quot;</extracomment>
        <translation>Transféré</translation>
    </message>
    <message>
        <source>chat_message_remote_replied_to</source>
        <extracomment>&quot;%1 replied to %2&quot; / &quot;%1 replied to&quot;</extracomment>
        <translation>%1 a répondu à %2</translation>
    </message>
    <message>
        <source>chat_message_remote_replied</source>
        <translation>%1 a répondu à</translation>
    </message>
    <message>
        <source>chat_message_user_replied_to</source>
        <extracomment>&quot;You replied to %1&quot; / &quot;You replied&quot;</extracomment>
        <translation>Vous avez répondu à %1</translation>
    </message>
    <message>
        <source>chat_message_user_replied</source>
        <translation>Vous avez répondu</translation>
    </message>
    <message>
        <source>conversation_message_edited_label</source>
        <extracomment>&quot;Edited&quot;</extracomment>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>chat_message_send_again</source>
        <extracomment>&quot;Re-send&quot;</extracomment>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <source>chat_message_reception_info</source>
        <extracomment>&quot;Reception info&quot;</extracomment>
        <translation>Infos de réception</translation>
    </message>
    <message>
        <source>menu_edit_chat_message</source>
        <extracomment>&quot;Edit&quot;</extracomment>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>chat_message_reply</source>
        <extracomment>&quot;Reply&quot;</extracomment>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>chat_message_copy_selection</source>
        <extracomment>&quot;Copy selection&quot; / &quot;Copy&quot;</extracomment>
        <translation>Copier la sélection</translation>
    </message>
    <message>
        <source>chat_message_copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>chat_message_forward</source>
        <extracomment>&quot;Forward&quot;</extracomment>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>chat_message_delete</source>
        <extracomment>&quot;Delete&quot;</extracomment>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ChatMessageContentCore</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>download_file_default_error</source>
        <translation>Erreur lors du téléchargement du fichier %1</translation>
    </message>
    <message>
        <source>popup_error_title</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>popup_open_file_error_does_not_exist_message</source>
        <translation>Impossible d’ouvrir le fichier&#xa0;: chemin inconnu %1</translation>
    </message>
    <message>
        <source>popup_open_file_error_no_app_message</source>
        <translation>Aucune application de cet ordinateur n’a pu ouvrir %1.</translation>
    </message>
</context>
<context>
    <name>ChatMessageContentList</name>
    <message>
        <source>popup_error_title</source>
        <translation>Erreur lors de l’ajout du fichier</translation>
    </message>
    <message>
        <source>popup_error_path_does_not_exist_message</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>popup_error_nb_files_not_found_message</source>
        <translation>%1 fichiers sont introuvables</translation>
    </message>
    <message>
        <source>popup_error_unsupported_file_message</source>
        <translation>Impossible de déterminer le type MIME pris en charge pour&#xa0;: `%1`.</translation>
    </message>
    <message>
        <source>popup_error_unsupported_files_message</source>
        <translation>Impossible de déterminer le type MIME pris en charge pour %1 fichiers.</translation>
    </message>
    <message numerus="yes">
        <source>popup_error_max_files_count_message</source>
        <translation>
            <numerusform>Vous pouvez envoyer 12 fichiers au maximum à la fois. %n fichier a été ignoré</numerusform>
            <numerusform>Vous pouvez envoyer 12 fichiers au maximum à la fois. %n fichiers ont été ignorés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>popup_error_file_too_big_message</source>
        <translation>
            <numerusform>%n fichier a été ignoré car il dépasse la taille maximale (limite&#xa0;: %2).</numerusform>
            <numerusform>%n fichiers ont été ignorés car ils dépassent la taille maximale (limite&#xa0;: %2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChatMessageContentModel</name>
    <message>
        <source>download_error_object_doesnt_exist</source>
        <translation>Erreur interne&#xa0;: le message associé à ce contenu n’existe plus</translation>
    </message>
    <message>
        <source>download_file_server_error</source>
        <translation>Erreur lors du téléchargement du contenu&#xa0;: %1</translation>
    </message>
    <message>
        <source>download_file_error_no_safe_file_path</source>
        <translation>Impossible de créer un chemin de fichier sûr pour&#xa0;: %1</translation>
    </message>
    <message>
        <source>download_file_error_file_transfer_unavailable</source>
        <translation>Ce fichier a déjà été téléchargé et n’est plus sur le serveur. Votre correspondant doit vous le renvoyer si vous souhaitez le récupérer.</translation>
    </message>
    <message>
        <source>download_file_error_null_name</source>
        <translation>Le contenu n’a pas de nom, impossible de le télécharger</translation>
    </message>
    <message>
        <source>download_file_error_unable_to_download</source>
        <translation>Impossible de télécharger le fichier de l’élément %1</translation>
    </message>
</context>
<context>
    <name>ChatMessageCore</name>
    <message>
        <source>all_reactions_label</source>
        <translation>Réactions</translation>
    </message>
    <message>
        <source>info_toast_deleted_title</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>info_toast_deleted_message</source>
        <translation>Le message a été supprimé</translation>
    </message>
</context>
<context>
    <name>ChatMessageInvitationBubble</name>
    <message>
        <source>ics_bubble_meeting_time_range</source>
        <extracomment>&quot;from %1 to %2 (UTC%3)&quot;: start and end hours of a meeting, then its zone&apos;s offset</extracomment>
        <translation>de %1 à %2 (UTC%3)</translation>
    </message>
    <message>
        <source>ics_bubble_meeting_modified</source>
        <extracomment>&quot;Meeting has been updated&quot;</extracomment>
        <translation>La réunion a été modifiée</translation>
    </message>
    <message>
        <source>ics_bubble_meeting_cancelled</source>
        <extracomment>&quot;Meeting has been cancelled&quot;</extracomment>
        <translation>La réunion a été annulée</translation>
    </message>
    <message>
        <source>ics_bubble_not_from_organizer</source>
        <extracomment>&quot;Sent by %1, who is not this meeting&apos;s organiser&quot;: %1 is the address the invitation came from</extracomment>
        <translation>Envoyée par %1, qui n&apos;est pas l&apos;organisateur de cette réunion</translation>
    </message>
    <message>
        <source>ics_bubble_description_title</source>
        <extracomment>&quot;Description&quot;</extracomment>
        <translation>Description</translation>
    </message>
    <message numerus="yes">
        <source>ics_bubble_participants</source>
        <extracomment>&quot;%1 participant(s)&quot;</extracomment>
        <translation>
            <numerusform>%1 participant</numerusform>
            <numerusform>%1 participants</numerusform>
        </translation>
    </message>
    <message>
        <source>ics_bubble_join</source>
        <extracomment>&quot;Join&quot;</extracomment>
        <translation>Rejoindre</translation>
    </message>
</context>
<context>
    <name>ChatMessagesListView</name>
    <message>
        <source>popup_info_find_message_title</source>
        <extracomment>&quot;Find message&quot;</extracomment>
        <translation>Rechercher un message</translation>
    </message>
    <message>
        <source>info_popup_last_result_message</source>
        <extracomment>&quot;Last result reached&quot; / &quot;First result reached&quot;</extracomment>
        <translation>Dernier résultat atteint</translation>
    </message>
    <message>
        <source>info_popup_first_result_message</source>
        <translation>Premier résultat atteint</translation>
    </message>
    <message>
        <source>info_popup_no_result_message</source>
        <extracomment>&quot;No result found&quot;</extracomment>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>chat_message_is_writing_info</source>
        <extracomment>&quot;%1 is writing…&quot;</extracomment>
        <translation>%1 est en train d&apos;écrire…</translation>
    </message>
    <message>
        <source>chat_message_list_encrypted_header_title</source>
        <extracomment>&quot;End to end encrypted chat&quot; / &quot;This conversation is not encrypted !&quot;</extracomment>
        <translation>Conversation chiffrée de bout en bout</translation>
    </message>
    <message>
        <source>unencrypted_conversation_warning</source>
        <translation>Cette conversation n&apos;est pas chiffrée !</translation>
    </message>
    <message>
        <source>chat_message_list_encrypted_header_message</source>
        <translation>Les messages de cette conversation sont chiffrés de bout en bout.
Seul votre correspondant peut les déchiffrer.</translation>
    </message>
    <message>
        <source>chat_message_list_not_encrypted_header_message</source>
        <translation>Les messages ne sont pas chiffrés de bout en bout,
ne partagez aucune information sensible !</translation>
    </message>
    <message>
        <source>info_toast_deleted_title</source>
        <extracomment>&quot;Deleted&quot; / &quot;The message has been deleted&quot;</extracomment>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>info_toast_deleted_message</source>
        <translation>Le message a été supprimé</translation>
    </message>
    <message>
        <source>conversation_dialog_delete_chat_message_title</source>
        <extracomment>&quot;Delete this message?&quot;</extracomment>
        <translation>Supprimer ce message ?</translation>
    </message>
    <message>
        <source>conversation_dialog_delete_locally_label</source>
        <extracomment>&quot;For me&quot;</extracomment>
        <translation>Pour moi</translation>
    </message>
    <message>
        <source>conversation_dialog_delete_for_everyone_label</source>
        <extracomment>&quot;For everyone&quot;</extracomment>
        <translation>Pour tout le monde</translation>
    </message>
    <message>
        <source>dialog_cancel</source>
        <extracomment>&quot;Cancel&quot;</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <source>info_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>info_popup_chatroom_creation_failed</source>
        <extracomment>&quot;Chat room creation failed !&quot;</extracomment>
        <translation>La création de la conversation a échoué !</translation>
    </message>
    <message>
        <source>chat_start_title</source>
        <extracomment>&quot;New conversation&quot;</extracomment>
        <translation>Nouvelle conversation</translation>
    </message>
    <message>
        <source>chat_empty_title</source>
        <extracomment>&quot;No conversation&quot;</extracomment>
        <translation>Aucune conversation</translation>
    </message>
    <message>
        <source>loading_popup_chatroom_creation_pending_message</source>
        <extracomment>&quot;Chat room is being created...&quot;</extracomment>
        <translation>La conversation est en cours de création…</translation>
    </message>
    <message>
        <source>chat_list_title</source>
        <extracomment>&quot;Conversations&quot;</extracomment>
        <translation>Conversations</translation>
    </message>
    <message>
        <source>chat_option_acccessibility_label</source>
        <extracomment>&quot;Chat option&quot;</extracomment>
        <translation>Options des conversations</translation>
    </message>
    <message>
        <source>menu_mark_all_as_read</source>
        <extracomment>&quot;Mark all as read&quot;</extracomment>
        <translation>Tout marquer comme lu</translation>
    </message>
    <message>
        <source>new_chat_acccessibility_label</source>
        <extracomment>&quot;New chat&quot;</extracomment>
        <translation>Nouvelle conversation</translation>
    </message>
    <message>
        <source>chat_search_in_history</source>
        <extracomment>&quot;Search for a chat&quot;</extracomment>
        <translation>Rechercher une conversation</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <extracomment>&quot;No result…&quot;</extracomment>
        <translation>Aucun résultat…</translation>
    </message>
    <message>
        <source>chat_list_empty_history</source>
        <extracomment>&quot;No conversation in history&quot;</extracomment>
        <translation>Aucune conversation dans l&apos;historique</translation>
    </message>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>chat_action_start_new_chat</source>
        <extracomment>&quot;New conversation&quot;</extracomment>
        <translation>Nouvelle conversation</translation>
    </message>
    <message>
        <source>chat_start_group_chat_title</source>
        <extracomment>&quot;New group&quot;</extracomment>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>chat_action_start_group_chat</source>
        <extracomment>&quot;Create&quot;</extracomment>
        <translation>Créer</translation>
    </message>
    <message>
        <source>group_chat_error_must_have_name</source>
        <extracomment>&quot;A name must be set for the group&quot;</extracomment>
        <translation>Le groupe doit avoir un nom</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>group_chat_error_no_participant</source>
        <extracomment>&quot;Please select at least one participant&quot;</extracomment>
        <translation>Veuillez choisir au moins un participant</translation>
    </message>
    <message>
        <source>group_call_error_not_connected</source>
        <extracomment>&quot;You are not connected&quot;</extracomment>
        <translation>Vous n&apos;êtes pas connecté</translation>
    </message>
    <message>
        <source>chat_creation_in_progress</source>
        <extracomment>&quot;Chat creation pending…&quot;</extracomment>
        <translation>Création de la conversation en cours…</translation>
    </message>
    <message>
        <source>information_popup_chat_creation_failed_message</source>
        <extracomment>&quot;Creation failed&quot;</extracomment>
        <translation>La création a échoué</translation>
    </message>
</context>
<context>
    <name>ChatSettingsLayout</name>
    <message>
        <source>settings_chat_attached_files_title</source>
        <extracomment>&quot;Attached files&quot;</extracomment>
        <translation>Fichiers joints</translation>
    </message>
    <message>
        <source>settings_chat_notifications_title</source>
        <extracomment>&quot;Notifications&quot;</extracomment>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>settings_chat_attached_files_auto_download_title</source>
        <extracomment>&quot;Automatic download&quot;</extracomment>
        <translation>Téléchargement automatique</translation>
    </message>
    <message>
        <source>settings_chat_attached_files_auto_download_subtitle</source>
        <extracomment>&quot;Automatically download transferred or received files in conversations&quot;</extracomment>
        <translation>Télécharger automatiquement les fichiers transférés ou reçus dans les conversations</translation>
    </message>
    <message>
        <source>settings_chat_download_folder_title</source>
        <extracomment>&quot;Files download folder&quot;</extracomment>
        <translation>Dossier de téléchargement des fichiers</translation>
    </message>
    <message>
        <source>settings_chat_download_folder_browse_button</source>
        <extracomment>&quot;Browse folders&quot;</extracomment>
        <translation>Parcourir les dossiers</translation>
    </message>
    <message>
        <source>settings_chat_display_notification_content_title</source>
        <extracomment>&quot;Display content&quot;</extracomment>
        <translation>Afficher le contenu</translation>
    </message>
    <message>
        <source>settings_chat_display_notification_content_subtitle</source>
        <extracomment>&quot;Display the content of the received message&quot;</extracomment>
        <translation>Afficher le contenu du message reçu</translation>
    </message>
</context>
<context>
    <name>CliModel</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>info_popup_cli_unsupported_scheme_message</source>
        <translation>Lien non valide&#xa0;: son schéma n’est pas pris en charge. Rien n’a été fait.</translation>
    </message>
    <message>
        <source>info_popup_cli_unreadable_command_message</source>
        <translation>Ce n’est ni une commande ni un lien qu’Orvelle sait lire. Rien n’a été fait.</translation>
    </message>
    <message>
        <source>info_popup_cli_unknown_method_message</source>
        <translation>Le lien ne demande aucune action connue d’Orvelle. Rien n’a été fait.</translation>
    </message>
    <message>
        <source>info_popup_cli_repeated_argument_message</source>
        <translation>La commande donne deux fois le même argument avec des valeurs différentes. Rien n’a été fait.</translation>
    </message>
    <message>
        <source>info_popup_cli_stray_words_message</source>
        <translation>La commande contient des mots qui ne sont pas des arguments (un numéro avec des espaces doit être entre guillemets). Rien n’a été fait.</translation>
    </message>
    <message>
        <source>info_popup_cli_refused_action_message</source>
        <translation>Un lien ne peut ni terminer, ni accepter, ni refuser un appel. Rien n’a été fait.</translation>
    </message>
</context>
<context>
    <name>ComboBox</name>
    <message>
        <source>combobox_with_value_accessible_name</source>
        <translation>%1 valeur actuelle %2</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, sélectionné</translation>
    </message>
</context>
<context>
    <name>ConferenceInfoCore</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>conference_ics_error_not_written</source>
        <translation>Impossible d’écrire le fichier de calendrier de la réunion. Vérifiez l’espace libre et les droits du dossier de données du programme.</translation>
    </message>
    <message>
        <source>conference_ics_error_not_opened</source>
        <translation>Aucune application de cet ordinateur n’a pu ouvrir le fichier de calendrier de la réunion.</translation>
    </message>
</context>
<context>
    <name>Contact</name>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>information_popup_voicemail_address_undefined_message</source>
        <extracomment>&quot;The voicemail URI is not defined.&quot;</extracomment>
        <translation>L&apos;adresse de la messagerie vocale n&apos;est pas définie.</translation>
    </message>
    <message>
        <source>account_settings_name_accessible_name</source>
        <extracomment>&quot;Account settings of %1&quot;</extracomment>
        <translation>Paramètres du compte de %1</translation>
    </message>
</context>
<context>
    <name>ContactDetail</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>contact_details_share_error_mesage</source>
        <translation>La création de la vCard a échoué</translation>
    </message>
    <message>
        <source>contact_details_share_success_title</source>
        <translation>vCard créée</translation>
    </message>
    <message>
        <source>contact_details_share_success_mesage</source>
        <translation>La vCard a été enregistrée dans %1</translation>
    </message>
    <message>
        <source>contact_details_share_email_title</source>
        <translation>Partager le contact</translation>
    </message>
    <message>
        <source>contact_call_action</source>
        <translation>Appel</translation>
    </message>
    <message>
        <source>contact_message_action</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>contact_video_call_action</source>
        <translation>Appel vidéo</translation>
    </message>
    <message>
        <source>more_info_accessible_name</source>
        <translation>Plus d&apos;informations %1</translation>
    </message>
    <message>
        <source>shrink_accessible_name</source>
        <translation>Réduire %1</translation>
    </message>
    <message>
        <source>expand_accessible_name</source>
        <translation>Déplier %1</translation>
    </message>
    <message>
        <source>contact_details_edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>contact_details_numbers_and_addresses_title</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>call_adress_accessible_name</source>
        <translation>Appeler l&apos;adresse %1</translation>
    </message>
    <message>
        <source>contact_details_company_name</source>
        <translation>Société :</translation>
    </message>
    <message>
        <source>contact_details_job_title</source>
        <translation>Poste :</translation>
    </message>
    <message>
        <source>contact_details_medias_and_documents_title</source>
        <translation>Médias &amp; documents</translation>
    </message>
    <message>
        <source>contact_details_medias_subtitle</source>
        <translation>Afficher les médias partagés</translation>
    </message>
    <message>
        <source>contact_details_documents_subtitle</source>
        <translation>Afficher les documents partagés</translation>
    </message>
    <message>
        <source>contact_details_trust_title</source>
        <translation>Confiance</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_title</source>
        <translation>Niveau de confiance - Appareils vérifiés</translation>
    </message>
    <message>
        <source>contact_details_no_device_found</source>
        <translation>Aucun appareil</translation>
    </message>
    <message>
        <source>contact_device_without_name</source>
        <translation>Appareil inconnu</translation>
    </message>
    <message>
        <source>contact_make_call_check_device_trust</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>verify_device_accessible_name</source>
        <translation>Vérifier l&apos;appareil %1</translation>
    </message>
    <message>
        <source>contact_details_actions_title</source>
        <translation>Autres actions</translation>
    </message>
    <message>
        <source>contact_details_remove_from_favourites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>contact_details_add_to_favourites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>contact_details_share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>contact_details_delete</source>
        <translation>Supprimer le contact</translation>
    </message>
</context>
<context>
    <name>ContactEdition</name>
    <message>
        <source>contact_editor_title</source>
        <translation>Modifier le contact</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>contact_editor_mandatory_first_name_or_company_not_filled</source>
        <translation>Veuillez saisir un prénom ou un nom de société</translation>
    </message>
    <message>
        <source>contact_editor_mandatory_address_or_number_not_filled</source>
        <translation>Veuillez saisir une adresse SIP ou un numéro de téléphone</translation>
    </message>
    <message>
        <source>contact_editor_dialog_cancel_change_message</source>
        <translation>Les modifications seront perdues. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>close_accessible_name</source>
        <translation>Fermer %1</translation>
    </message>
    <message>
        <source>contact_editor_add_image_label</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>contact_details_edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>edit_contact_image_accessible_name</source>
        <translation>Modifier l&apos;image du contact</translation>
    </message>
    <message>
        <source>contact_details_delete</source>
        <translation>Supprimer le contact</translation>
    </message>
    <message>
        <source>delete_contact_image_accessible_name</source>
        <translation>Supprimer l&apos;image du contact</translation>
    </message>
    <message>
        <source>contact_editor_first_name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>contact_editor_last_name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>contact_editor_company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>contact_editor_job_title</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>sip_address_number_accessible_name</source>
        <translation>Adresse SIP numéro %1</translation>
    </message>
    <message>
        <source>sip_address</source>
        <translation>Adresse SIP</translation>
    </message>
    <message>
        <source>remove_sip_address_accessible_name</source>
        <translation>Supprimer l&apos;adresse SIP %1</translation>
    </message>
    <message>
        <source>new_sip_address_accessible_name</source>
        <translation>Nouvelle adresse SIP</translation>
    </message>
    <message>
        <source>phone_number_number_accessible_name</source>
        <translation>Numéro de téléphone numéro %1</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>remove_phone_number_accessible_name</source>
        <translation>Supprimer le numéro de téléphone %1</translation>
    </message>
    <message>
        <source>new_phone_number_accessible_name</source>
        <translation>Nouveau numéro de téléphone</translation>
    </message>
</context>
<context>
    <name>ContactListItem</name>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>information_popup_vcard_creation_error</source>
        <extracomment>&quot;VCard creation failed&quot;</extracomment>
        <translation>La création de la vCard a échoué</translation>
    </message>
    <message>
        <source>information_popup_vcard_creation_title</source>
        <extracomment>&quot;VCard created&quot;</extracomment>
        <translation>vCard créée</translation>
    </message>
    <message>
        <source>information_popup_vcard_creation_success</source>
        <extracomment>&quot;VCard has been saved in %1&quot;</extracomment>
        <translation>La vCard a été enregistrée dans %1</translation>
    </message>
    <message>
        <source>contact_sharing_email_title</source>
        <extracomment>&quot;Share contact&quot;</extracomment>
        <translation>Partager le contact</translation>
    </message>
    <message>
        <source>call_with_contact_name_accessible_button</source>
        <extracomment>&quot;Call %1&quot;</extracomment>
        <translation>Appeler %1</translation>
    </message>
    <message>
        <source>video_call_with_contact_name_accessible_button</source>
        <extracomment>&quot;Video call %1&quot;</extracomment>
        <translation>Appel vidéo avec %1</translation>
    </message>
    <message>
        <source>message_with_contact_name_accessible_button</source>
        <extracomment>&quot;Message %1&quot;</extracomment>
        <translation>Message à %1</translation>
    </message>
    <message>
        <source>contact_details_remove_from_favourites</source>
        <extracomment>&quot;Remove from favorites&quot; / &quot;Add to favorites&quot;</extracomment>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>contact_details_add_to_favourites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Partager</source>
        <extracomment>&quot;Share&quot;</extracomment>
        <translation>Partager</translation>
    </message>
    <message>
        <source>contact_details_delete</source>
        <extracomment>&quot;Delete&quot;</extracomment>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ContactListView</name>
    <message>
        <source>shrink_accessible_name</source>
        <extracomment>&quot;Shrink %1&quot; / &quot;Expand %1&quot;</extracomment>
        <translation>Réduire %1</translation>
    </message>
    <message>
        <source>expand_accessible_name</source>
        <translation>Développer %1</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>contacts_add</source>
        <translation>Ajouter un contact</translation>
    </message>
    <message>
        <source>contacts_list_empty</source>
        <translation>Aucun contact pour le moment</translation>
    </message>
    <message>
        <source>contact_new_title</source>
        <translation>Nouveau contact</translation>
    </message>
    <message>
        <source>create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>contact_edit_title</source>
        <translation>Modifier le contact</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>contact_dialog_delete_title</source>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <source>contact_dialog_delete_message</source>
        <translation>Ce contact sera définitivement supprimé.</translation>
    </message>
    <message>
        <source>contact_deleted_toast</source>
        <translation>Contact supprimé</translation>
    </message>
    <message>
        <source>contact_deleted_message</source>
        <translation>%1 a été supprimé</translation>
    </message>
    <message>
        <source>bottom_navigation_contacts_label</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>create_contact_accessible_name</source>
        <translation>Créer un nouveau contact</translation>
    </message>
    <message>
        <source>search_bar_look_for_contact_text</source>
        <translation>Rechercher un contact</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <translation>Aucun résultat…</translation>
    </message>
    <message>
        <source>contact_list_empty</source>
        <translation>Aucun contact pour le moment</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_popup_title</source>
        <translation>Augmenter le niveau de confiance</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_popup_message</source>
        <translation>Pour augmenter le niveau de confiance, vous devez appeler les appareils de votre contact et valider un code.
Vous êtes sur le point d&apos;appeler « %1 », voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>popup_do_not_show_again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>dialog_call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_help_title</source>
        <translation>Niveau de confiance</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_help_message</source>
        <translation>Vérifiez les appareils de votre contact pour confirmer que vos communications seront sécurisées et intègres. Quand tous seront vérifiés, vous atteindrez le niveau de confiance maximal.</translation>
    </message>
    <message>
        <source>dialog_ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>ContactSharedFiles</name>
    <message>
        <source>contact_shared_medias_title</source>
        <translation>Médias partagés</translation>
    </message>
    <message>
        <source>contact_shared_documents_title</source>
        <translation>Documents partagés</translation>
    </message>
    <message>
        <source>close_accessible_name</source>
        <translation>Fermer %1</translation>
    </message>
</context>
<context>
    <name>ContactsSettingsLayout</name>
    <message>
        <source>settings_contacts_ldap_title</source>
        <extracomment>&quot;LDAP servers&quot;</extracomment>
        <translation>Serveurs LDAP</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_subtitle</source>
        <extracomment>&quot;Add your LDAP servers to be able to search in the magic search bar.&quot;</extracomment>
        <translation>Ajoutez vos serveurs LDAP pour y chercher depuis la barre de recherche.</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_title</source>
        <extracomment>&quot;CardDAV address book&quot;</extracomment>
        <translation>Carnet d’adresses CardDAV</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_subtitle</source>
        <extracomment>&quot;Add a CardDAV address book to sync your Tovik7 contacts with a third-party address book.&quot;</extracomment>
        <translation>Ajoutez un carnet d’adresses CardDAV pour synchroniser vos contacts Tovik7 avec un carnet d’adresses tiers.</translation>
    </message>
    <message>
        <source>settings_contacts_add_ldap_server_title</source>
        <extracomment>&quot;Add a LDAP server&quot;</extracomment>
        <translation>Ajouter un serveur LDAP</translation>
    </message>
    <message>
        <source>settings_contacts_edit_ldap_server_title</source>
        <extracomment>&quot;Edit a LDAP server&quot;</extracomment>
        <translation>Modifier un serveur LDAP</translation>
    </message>
    <message>
        <source>edit_ldap_server_accessible_name</source>
        <extracomment>&quot;Edit the LDAP server %1&quot;</extracomment>
        <translation>Modifier le serveur LDAP %1</translation>
    </message>
    <message>
        <source>use_ldap_server_accessible_name</source>
        <extracomment>&quot;Use the LDAP server %1&quot;</extracomment>
        <translation>Utiliser le serveur LDAP %1</translation>
    </message>
    <message>
        <source>settings_contacts_add_carddav_server_title</source>
        <extracomment>&quot;Add a CardDAV address book&quot;</extracomment>
        <translation>Ajouter un carnet d’adresses CardDAV</translation>
    </message>
    <message>
        <source>settings_contacts_edit_carddav_server_title</source>
        <extracomment>&quot;Edit a CardDAV address book&quot;</extracomment>
        <translation>Modifier un carnet d’adresses CardDAV</translation>
    </message>
    <message>
        <source>edit_cardav_server_accessible_name</source>
        <extracomment>&quot;Edit the CardDAV address book %1&quot;</extracomment>
        <translation>Modifier le carnet d’adresses CardDAV %1</translation>
    </message>
    <message>
        <source>use_cardav_server_accessible_name</source>
        <extracomment>&quot;Use the CardDAV address book %1&quot;</extracomment>
        <translation>Utiliser le carnet d’adresses CardDAV %1</translation>
    </message>
</context>
<context>
    <name>ContactsSettingsProviderLayout</name>
    <message>
        <source>information_popup_success_title</source>
        <extracomment>&quot;Success&quot;</extracomment>
        <translation>Succès</translation>
    </message>
    <message>
        <source>information_popup_changes_saved</source>
        <extracomment>&quot;Changes have been saved&quot;</extracomment>
        <translation>Les modifications ont été enregistrées</translation>
    </message>
    <message>
        <source>add</source>
        <extracomment>&quot;Add&quot;</extracomment>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>ConversationInfos</name>
    <message>
        <source>one_one_infos_call</source>
        <extracomment>&quot;Call&quot;</extracomment>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>one_one_infos_unmute</source>
        <extracomment>&quot;Unmute&quot;</extracomment>
        <translation>Réactiver le son</translation>
    </message>
    <message>
        <source>one_one_infos_mute</source>
        <extracomment>&quot;Mute&quot;</extracomment>
        <translation>Mettre en sourdine</translation>
    </message>
    <message>
        <source>group_infos_meeting</source>
        <extracomment>&quot;Schedule a meeting&quot;</extracomment>
        <translation>Planifier une réunion</translation>
    </message>
    <message>
        <source>one_one_infos_open_contact</source>
        <extracomment>&quot;Show contact&quot;</extracomment>
        <translation>Voir le contact</translation>
    </message>
    <message>
        <source>one_one_infos_create_contact</source>
        <extracomment>&quot;Create contact&quot;</extracomment>
        <translation>Créer le contact</translation>
    </message>
    <message>
        <source>group_infos_participants</source>
        <extracomment>&quot;Participants (%1)&quot;</extracomment>
        <translation>Participants (%1)</translation>
    </message>
    <message>
        <source>group_infos_media_docs</source>
        <extracomment>&quot;Medias &amp; documents&quot;</extracomment>
        <translation>Médias et documents</translation>
    </message>
    <message>
        <source>group_infos_shared_medias</source>
        <extracomment>&quot;Shared medias&quot;</extracomment>
        <translation>Médias partagés</translation>
    </message>
    <message>
        <source>group_infos_shared_docs</source>
        <extracomment>&quot;Shared documents&quot;</extracomment>
        <translation>Documents partagés</translation>
    </message>
    <message>
        <source>group_infos_other_actions</source>
        <extracomment>&quot;Other actions&quot;</extracomment>
        <translation>Autres actions</translation>
    </message>
    <message>
        <source>group_infos_ephemerals</source>
        <extracomment>&quot;Ephemeral messages : &quot;</extracomment>
        <translation>Messages éphémères : </translation>
    </message>
    <message>
        <source>group_infos_enable_ephemerals</source>
        <extracomment>&quot;Enable ephemeral messages&quot;</extracomment>
        <translation>Activer les messages éphémères</translation>
    </message>
    <message>
        <source>group_infos_leave_room</source>
        <extracomment>&quot;Leave Chat Room&quot;</extracomment>
        <translation>Quitter la conversation</translation>
    </message>
    <message>
        <source>group_infos_leave_room_toast_title</source>
        <extracomment>&quot;Leave Chat Room ?&quot;</extracomment>
        <translation>Quitter la conversation ?</translation>
    </message>
    <message>
        <source>group_infos_leave_room_toast_message</source>
        <extracomment>&quot;All the messages will be removed from the chat room. Do you want to continue ?&quot;</extracomment>
        <translation>Tous les messages seront supprimés de la conversation. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>group_infos_delete_history</source>
        <extracomment>&quot;Delete history&quot;</extracomment>
        <translation>Supprimer l&apos;historique</translation>
    </message>
    <message>
        <source>group_infos_delete_history_toast_title</source>
        <extracomment>&quot;Delete history ?&quot;</extracomment>
        <translation>Supprimer l&apos;historique ?</translation>
    </message>
    <message>
        <source>group_infos_delete_history_toast_message</source>
        <extracomment>&quot;All the messages will be removed from the chat room. Do you want to continue ?&quot;</extracomment>
        <translation>Tous les messages seront supprimés de la conversation. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>one_one_infos_ephemerals</source>
        <extracomment>&quot;Ephemeral messages : &quot;</extracomment>
        <translation>Messages éphémères : </translation>
    </message>
    <message>
        <source>one_one_infos_enable_ephemerals</source>
        <extracomment>&quot;Enable ephemeral messages&quot;</extracomment>
        <translation>Activer les messages éphémères</translation>
    </message>
    <message>
        <source>one_one_infos_delete_history</source>
        <extracomment>&quot;Delete history&quot;</extracomment>
        <translation>Supprimer l&apos;historique</translation>
    </message>
    <message>
        <source>one_one_infos_delete_history_toast_title</source>
        <extracomment>&quot;Delete history ?&quot;</extracomment>
        <translation>Supprimer l&apos;historique ?</translation>
    </message>
    <message>
        <source>one_one_infos_delete_history_toast_message</source>
        <extracomment>&quot;All the messages will be removed from the chat room. Do you want to continue ?&quot;</extracomment>
        <translation>Tous les messages seront supprimés de la conversation. Voulez-vous continuer ?</translation>
    </message>
</context>
<context>
    <name>CoreModel</name>
    <message>
        <source>fetching_config_empty_path_failure_error_message</source>
        <translation>Impossible de trouver le chemin du fichier de configuration à récupérer</translation>
    </message>
    <message>
        <source>fetching_config_invalid_address_error_message</source>
        <translation>L’adresse de configuration n’est ni une adresse web ni une adresse de fichier que le moteur téléphonique accepte. Rien n’a été appliqué.</translation>
    </message>
    <message>
        <source>store_contacts_set_aside</source>
        <extracomment>&quot;Your contacts could not be read; they were kept in %1.&quot; (%1: the file they were set aside as)</extracomment>
        <translation>Vos contacts n’ont pas pu être lus ; ils ont été conservés dans %1.</translation>
    </message>
    <message>
        <source>store_contacts_left</source>
        <extracomment>&quot;Your contacts could not be read: %1 is in use or cannot be read now. It was left as it is, and changes to your contacts are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Vos contacts n’ont pas pu être lus : %1 est utilisé ailleurs ou illisible pour l’instant. Le fichier a été laissé tel quel, et les modifications de vos contacts ne sont pas conservées avant le prochain démarrage d’Orvelle.</translation>
    </message>
    <message>
        <source>store_call_history_set_aside</source>
        <extracomment>&quot;Your call history could not be read; it was kept in %1.&quot;</extracomment>
        <translation>Votre historique d’appels n’a pas pu être lu ; il a été conservé dans %1.</translation>
    </message>
    <message>
        <source>store_call_history_left</source>
        <extracomment>&quot;Your call history could not be read: %1 is in use or cannot be read now. It was left as it is, and new calls are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Votre historique d’appels n’a pas pu être lu : %1 est utilisé ailleurs ou illisible pour l’instant. Le fichier a été laissé tel quel, et les nouveaux appels n’y sont pas conservés avant le prochain démarrage d’Orvelle.</translation>
    </message>
    <message>
        <source>store_conversations_set_aside</source>
        <extracomment>&quot;Your conversations could not be read; they were kept in %1.&quot;</extracomment>
        <translation>Vos conversations n’ont pas pu être lues ; elles ont été conservées dans %1.</translation>
    </message>
    <message>
        <source>store_conversations_left</source>
        <extracomment>&quot;Your conversations could not be read: %1 is in use or cannot be read now. It was left as it is, and new messages are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Vos conversations n’ont pas pu être lues : %1 est utilisé ailleurs ou illisible pour l’instant. Le fichier a été laissé tel quel, et les nouveaux messages n’y sont pas conservés avant le prochain démarrage d’Orvelle.</translation>
    </message>
    <message>
        <source>store_meetings_set_aside</source>
        <extracomment>&quot;Your meetings could not be read; they were kept in %1.&quot;</extracomment>
        <translation>Vos réunions n’ont pas pu être lues ; elles ont été conservées dans %1.</translation>
    </message>
    <message>
        <source>store_meetings_left</source>
        <extracomment>&quot;Your meetings could not be read: %1 is in use or cannot be read now. It was left as it is, and changes to your meetings are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Vos réunions n’ont pas pu être lues : %1 est utilisé ailleurs ou illisible pour l’instant. Le fichier a été laissé tel quel, et les modifications de vos réunions ne sont pas conservées avant le prochain démarrage d’Orvelle.</translation>
    </message>
    <message>
        <source>store_contacts_not_written</source>
        <extracomment>&quot;Your contacts could not be saved: %1 cannot be written (is the disk full?). Changes to your contacts are kept only until Orvelle closes.&quot;</extracomment>
        <translation>Vos contacts n’ont pas pu être enregistrés : %1 ne peut pas être écrit (le disque est-il plein ?). Les modifications de vos contacts ne sont conservées que jusqu’à la fermeture d’Orvelle.</translation>
    </message>
    <message>
        <source>store_call_history_not_written</source>
        <extracomment>&quot;Your call history could not be saved: %1 cannot be written (is the disk full?). New calls are kept in it only until Orvelle closes.&quot;</extracomment>
        <translation>Votre historique d’appels n’a pas pu être enregistré : %1 ne peut pas être écrit (le disque est-il plein ?). Les nouveaux appels n’y sont conservés que jusqu’à la fermeture d’Orvelle.</translation>
    </message>
    <message>
        <source>store_conversations_not_written</source>
        <extracomment>&quot;Your conversations could not be saved: %1 cannot be written (is the disk full?). New messages are kept only until Orvelle closes.&quot;</extracomment>
        <translation>Vos conversations n’ont pas pu être enregistrées : %1 ne peut pas être écrit (le disque est-il plein ?). Les nouveaux messages ne sont conservés que jusqu’à la fermeture d’Orvelle.</translation>
    </message>
    <message>
        <source>store_meetings_not_written</source>
        <extracomment>&quot;Your meetings could not be saved: %1 cannot be written (is the disk full?). Changes to your meetings are kept only until Orvelle closes.&quot;</extracomment>
        <translation>Vos réunions n’ont pas pu être enregistrées : %1 ne peut pas être écrit (le disque est-il plein ?). Les modifications de vos réunions ne sont conservées que jusqu’à la fermeture d’Orvelle.</translation>
    </message>
    <message>
        <source>store_contacts_damaged_left</source>
        <extracomment>&quot;Your contacts could not be read: %1 is damaged, and it could not be set aside because its folder cannot be written. It was left as it is, and changes to your contacts are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Vos contacts n’ont pas pu être lus : %1 est endommagé, et il n’a pas pu être mis de côté car son dossier n’est pas accessible en écriture. Le fichier a été laissé tel quel, et les modifications de vos contacts ne sont pas conservées avant le prochain démarrage d’Orvelle.</translation>
    </message>
    <message>
        <source>store_contacts_not_a_file</source>
        <extracomment>&quot;Your contacts could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and changes to your contacts are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Vos contacts n’ont pas pu être lus : %1 n’est pas un fichier (un dossier ou un périphérique porte son nom). Il a été laissé tel quel, et les modifications de vos contacts ne sont pas conservées avant le prochain démarrage d’Orvelle.</translation>
    </message>
    <message>
        <source>store_call_history_damaged_left</source>
        <extracomment>&quot;Your call history could not be read: %1 is damaged, and it could not be set aside because its folder cannot be written. It was left as it is, and new calls are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Votre historique d’appels n’a pas pu être lu : %1 est endommagé, et il n’a pas pu être mis de côté car son dossier n’est pas accessible en écriture. Le fichier a été laissé tel quel, et les nouveaux appels n’y sont pas conservés avant le prochain démarrage d’Orvelle.</translation>
    </message>
    <message>
        <source>store_call_history_not_a_file</source>
        <extracomment>&quot;Your call history could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and new calls are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Votre historique d’appels n’a pas pu être lu : %1 n’est pas un fichier (un dossier ou un périphérique porte son nom). Il a été laissé tel quel, et les nouveaux appels n’y sont pas conservés avant le prochain démarrage d’Orvelle.</translation>
    </message>
    <message>
        <source>store_conversations_damaged_left</source>
        <extracomment>&quot;Your conversations could not be read: %1 is damaged, and it could not be set aside because its folder cannot be written. It was left as it is, and new messages are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Vos conversations n’ont pas pu être lues : %1 est endommagé, et il n’a pas pu être mis de côté car son dossier n’est pas accessible en écriture. Le fichier a été laissé tel quel, et les nouveaux messages n’y sont pas conservés avant le prochain démarrage d’Orvelle.</translation>
    </message>
    <message>
        <source>store_conversations_not_a_file</source>
        <extracomment>&quot;Your conversations could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and new messages are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Vos conversations n’ont pas pu être lues : %1 n’est pas un fichier (un dossier ou un périphérique porte son nom). Il a été laissé tel quel, et les nouveaux messages n’y sont pas conservés avant le prochain démarrage d’Orvelle.</translation>
    </message>
    <message>
        <source>store_meetings_damaged_left</source>
        <extracomment>&quot;Your meetings could not be read: %1 is damaged, and it could not be set aside because its folder cannot be written. It was left as it is, and changes to your meetings are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Vos réunions n’ont pas pu être lues : %1 est endommagé, et il n’a pas pu être mis de côté car son dossier n’est pas accessible en écriture. Le fichier a été laissé tel quel, et les modifications de vos réunions ne sont pas conservées avant le prochain démarrage d’Orvelle.</translation>
    </message>
    <message>
        <source>store_meetings_not_a_file</source>
        <extracomment>&quot;Your meetings could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and changes to your meetings are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Vos réunions n’ont pas pu être lues : %1 n’est pas un fichier (un dossier ou un périphérique porte son nom). Il a été laissé tel quel, et les modifications de vos réunions ne sont pas conservées avant le prochain démarrage d’Orvelle.</translation>
    </message>
    <message>
        <source>store_contacts_link</source>
        <extracomment>&quot;Your contacts could not be read: %1 is a link to another file, which Orvelle neither reads nor writes. It was left as it is, and changes to your contacts are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Vos contacts n’ont pas pu être lus : %1 est un lien vers un autre fichier, qu’Orvelle ne lit ni n’écrit. Il a été laissé tel quel, et les modifications de vos contacts ne sont pas conservées avant le prochain démarrage d’Orvelle.</translation>
    </message>
    <message>
        <source>store_call_history_link</source>
        <extracomment>&quot;Your call history could not be read: %1 is a link to another file, which Orvelle neither reads nor writes. It was left as it is, and new calls are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Votre historique d’appels n’a pas pu être lu : %1 est un lien vers un autre fichier, qu’Orvelle ne lit ni n’écrit. Il a été laissé tel quel, et les nouveaux appels n’y sont pas conservés avant le prochain démarrage d’Orvelle.</translation>
    </message>
    <message>
        <source>store_conversations_link</source>
        <extracomment>&quot;Your conversations could not be read: %1 is a link to another file, which Orvelle neither reads nor writes. It was left as it is, and new messages are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Vos conversations n’ont pas pu être lues : %1 est un lien vers un autre fichier, qu’Orvelle ne lit ni n’écrit. Il a été laissé tel quel, et les nouveaux messages n’y sont pas conservés avant le prochain démarrage d’Orvelle.</translation>
    </message>
    <message>
        <source>store_meetings_link</source>
        <extracomment>&quot;Your meetings could not be read: %1 is a link to another file, which Orvelle neither reads nor writes. It was left as it is, and changes to your meetings are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Vos réunions n’ont pas pu être lues : %1 est un lien vers un autre fichier, qu’Orvelle ne lit ni n’écrit. Il a été laissé tel quel, et les modifications de vos réunions ne sont pas conservées avant le prochain démarrage d’Orvelle.</translation>
    </message>
    <message>
        <source>store_configuration_not_a_file</source>
        <extracomment>&quot;Your settings and accounts could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and changes to your settings and accounts are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Vos réglages et vos comptes n’ont pas pu être lus : %1 n’est pas un fichier (un dossier ou un périphérique porte ce nom). Il a été laissé tel quel, et les modifications de vos réglages et de vos comptes ne sont pas conservées avant le prochain démarrage d’Orvelle.</translation>
    </message>
    <message>
        <source>store_configuration_left</source>
        <extracomment>&quot;Your settings and accounts could not be read: %1 cannot be read. It was left as it is, and changes to your settings and accounts are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Vos réglages et vos comptes n’ont pas pu être lus : %1 est illisible. Le fichier a été laissé tel quel, et les modifications de vos réglages et de vos comptes ne sont pas conservées avant le prochain démarrage d’Orvelle.</translation>
    </message>
</context>
<context>
    <name>CoreSecrets</name>
    <message>
        <source>keychain_provisioning_not_read</source>
        <extracomment>&quot;The provisioning address could not be read from your keychain: the remote configuration was not fetched at this start.&quot;</extracomment>
        <translation>L’adresse de configuration distante n’a pas pu être lue dans votre trousseau : la configuration distante n’a pas été récupérée à ce démarrage.</translation>
    </message>
    <message>
        <source>keychain_directories_not_read</source>
        <extracomment>&quot;The passwords of your LDAP and CardDAV directories could not be read from your keychain: the directories are used without them until Orvelle starts again.&quot;</extracomment>
        <translation>Les mots de passe de vos annuaires LDAP et CardDAV n’ont pas pu être lus dans votre trousseau : les annuaires sont utilisés sans eux jusqu’au prochain démarrage d’Orvelle.</translation>
    </message>
    <message>
        <source>keychain_provisioning_not_kept</source>
        <extracomment>&quot;The provisioning address could not be kept in your keychain. Orvelle uses it until it closes and writes it to no file: give it again after the next start.&quot;</extracomment>
        <translation>L’adresse de configuration distante n’a pas pu être conservée dans votre trousseau. Orvelle l’utilise jusqu’à sa fermeture et ne l’écrit dans aucun fichier : indiquez-la de nouveau après le prochain démarrage.</translation>
    </message>
    <message>
        <source>keychain_provisioning_not_moved</source>
        <extracomment>&quot;The provisioning address that an earlier version kept in its configuration file could not be moved into your keychain. It stays there until Orvelle can move it.&quot;</extracomment>
        <translation>L’adresse de configuration distante qu’une version précédente conservait dans son fichier de configuration n’a pas pu être déplacée dans votre trousseau. Elle y reste jusqu’à ce qu’Orvelle puisse la déplacer.</translation>
    </message>
    <message>
        <source>keychain_directories_not_moved</source>
        <extracomment>&quot;The passwords of your LDAP and CardDAV directories that an earlier version kept in a file could not be moved into your keychain. They stay there until Orvelle can move them.&quot;</extracomment>
        <translation>Les mots de passe de vos annuaires LDAP et CardDAV qu’une version précédente conservait dans un fichier n’ont pas pu être déplacés dans votre trousseau. Ils y restent jusqu’à ce qu’Orvelle puisse les déplacer.</translation>
    </message>
    <message>
        <source>keychain_directories_not_kept</source>
        <extracomment>&quot;The passwords of your LDAP and CardDAV directories could not be kept in your keychain. Orvelle uses them until it closes and writes them to no file.&quot;</extracomment>
        <translation>Les mots de passe de vos annuaires LDAP et CardDAV n’ont pas pu être conservés dans votre trousseau. Orvelle les utilise jusqu’à sa fermeture et ne les écrit dans aucun fichier.</translation>
    </message>
    <message>
        <source>keychain_not_answered_yet</source>
        <extracomment>&quot;Your keychain has not answered yet: Orvelle starts without the passwords it keeps there and takes them once it answers (a remote configuration is fetched at the next start).&quot;</extracomment>
        <translation>Votre trousseau n’a pas encore répondu : Orvelle démarre sans les mots de passe qu’il y garde et les prend dès qu’il répond (une configuration distante est récupérée au prochain démarrage).</translation>
    </message>
    <message>
        <source>keychain_directories_gone</source>
        <extracomment>&quot;The passwords of your LDAP and CardDAV directories are no longer in your keychain: type them again in their settings.&quot;</extracomment>
        <translation>Les mots de passe de vos annuaires LDAP et CardDAV ne sont plus dans votre trousseau : saisissez-les à nouveau dans leurs réglages.</translation>
    </message>
    <message>
        <source>keychain_directories_file_not_read</source>
        <extracomment>&quot;The passwords of your LDAP and CardDAV directories that an earlier version kept in %1 could not be read. The file is kept as it is.&quot;</extracomment>
        <translation>Les mots de passe de vos annuaires LDAP et CardDAV qu’une version précédente a conservés dans %1 n’ont pas pu être lus. Le fichier est conservé tel quel.</translation>
    </message>
    <message>
        <source>keychain_directories_damaged</source>
        <extracomment>&quot;The passwords of your LDAP and CardDAV directories in your keychain could not be read. They are kept there as they are until you type a password again in the settings of a directory.&quot;</extracomment>
        <translation>Les mots de passe de vos annuaires LDAP et CardDAV conservés dans votre trousseau n’ont pas pu être lus. Ils y restent tels quels jusqu’à ce que vous saisissiez de nouveau un mot de passe dans les paramètres d’un annuaire.</translation>
    </message>
    <message>
        <source>keychain_books_password_unknown</source>
        <extracomment>&quot;An earlier version kept CardDAV passwords without saying which address book each is for, so none was used: type the password of %1 again in its settings.&quot;</extracomment>
        <translation>Une version précédente a conservé des mots de passe CardDAV sans indiquer à quel carnet d’adresses chacun appartient ; aucun n’a donc été utilisé : saisissez de nouveau le mot de passe de %1 dans ses paramètres.</translation>
    </message>
</context>
<context>
    <name>CreationFormLayout</name>
    <message>
        <source>search_bar_look_for_contact_text</source>
        <extracomment>&quot;Find contact&quot;</extracomment>
        <translation>Rechercher un contact</translation>
    </message>
</context>
<context>
    <name>DebugSettingsLayout</name>
    <message>
        <source>settings_debug_clean_logs_message</source>
        <extracomment>&quot;Debug traces will be deleted. Do you wish to continue?&quot;</extracomment>
        <translation>Les traces de débogage vont être supprimées. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>settings_debug_app_version_title</source>
        <extracomment>&quot;App version&quot;</extracomment>
        <translation>Version de l’application</translation>
    </message>
    <message>
        <source>settings_debug_sdk_version_title</source>
        <extracomment>&quot;SDK version&quot;</extracomment>
        <translation>Version du SDK</translation>
    </message>
    <message>
        <source>settings_debug_qt_version_title</source>
        <extracomment>&quot;Qt Version&quot;</extracomment>
        <translation>Version de Qt</translation>
    </message>
    <message>
        <source>settings_debug_enable_logs_title</source>
        <extracomment>&quot;Enable debug traces&quot;</extracomment>
        <translation>Activer les traces de débogage</translation>
    </message>
    <message>
        <source>settings_debug_enable_full_logs_title</source>
        <extracomment>&quot;Enable full logs&quot;</extracomment>
        <translation>Activer les journaux complets</translation>
    </message>
    <message>
        <source>settings_debug_delete_logs_title</source>
        <extracomment>&quot;Delete debug traces&quot;</extracomment>
        <translation>Supprimer les traces de débogage</translation>
    </message>
</context>
<context>
    <name>DecoratedTextField</name>
    <message>
        <source>textfield_error_message_cannot_be_empty</source>
        <translation>ne peut pas être vide</translation>
    </message>
    <message>
        <source>textfield_error_message_unknown_format</source>
        <translation>Format inconnu</translation>
    </message>
</context>
<context>
    <name>DeferredCallQueue</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>deferred_call_failed_message</source>
        <translation>L’appel n’a pas pu être créé</translation>
    </message>
    <message>
        <source>deferred_call_timeout_message</source>
        <translation>L’appel vers %1 a été annulé&#xa0;: votre compte ne s’est pas enregistré dans les %2 secondes.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>dialog_confirm</source>
        <extracomment>&quot;Confirm&quot; / &quot;Cancel&quot;</extracomment>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>dialog_cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>emoji_search_placeholder</source>
        <extracomment>&quot;Search Emoji&quot;</extracomment>
        <translation>Rechercher un emoji</translation>
    </message>
    <message>
        <source>emoji_search_result</source>
        <extracomment>&quot;Search Result&quot;</extracomment>
        <translation>Résultats de recherche</translation>
    </message>
</context>
<context>
    <name>EncryptionSettings</name>
    <message>
        <source>call_stats_media_encryption_title</source>
        <translation>Chiffrement&#xa0;:</translation>
    </message>
    <message>
        <source>call_stats_media_encryption</source>
        <translation>Chiffrement des médias&#xa0;: %1%2</translation>
    </message>
    <message>
        <source>call_stats_media_encryption_post_quantum_mark</source>
        <translation> (PQ)</translation>
    </message>
    <message>
        <source>call_stats_zrtp_cipher_algo</source>
        <translation>Algorithme de chiffrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_key_agreement_algo</source>
        <translation>Algorithme d’échange de clés&#xa0;: %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_hash_algo</source>
        <translation>Algorithme de hachage&#xa0;: %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_auth_tag_algo</source>
        <translation>Algorithme d’authentification&#xa0;: %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_sas_algo</source>
        <translation>Algorithme SAS&#xa0;: %1</translation>
    </message>
    <message>
        <source>call_zrtp_validation_button_label</source>
        <translation>Vérification du chiffrement</translation>
    </message>
</context>
<context>
    <name>EphemeralSettings</name>
    <message>
        <source>one_minute</source>
        <extracomment>&quot;1 minute&quot;</extracomment>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>one_hour</source>
        <extracomment>&quot;1 hour&quot;</extracomment>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>one_day</source>
        <extracomment>&quot;1 day&quot;</extracomment>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>one_week</source>
        <extracomment>&quot;1 week&quot;</extracomment>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>disabled</source>
        <extracomment>&quot;Disabled&quot;</extracomment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>custom</source>
        <extracomment>&quot;Custom: &quot;</extracomment>
        <translation>Personnalisé : </translation>
    </message>
    <message>
        <source>title</source>
        <extracomment>&quot;Ephemeral messages&quot;</extracomment>
        <translation>Messages éphémères</translation>
    </message>
    <message>
        <source>explanations</source>
        <extracomment>&quot;By enabling ephemeral messages in this chat, messages sent will be automatically deleted after the defined period.&quot;</extracomment>
        <translation>En activant les messages éphémères dans cette conversation, les messages envoyés seront automatiquement supprimés après la durée choisie.</translation>
    </message>
</context>
<context>
    <name>EventLogCore</name>
    <message>
        <source>conference_created_event</source>
        <translation>Vous avez rejoint le groupe</translation>
    </message>
    <message>
        <source>conference_created_terminated</source>
        <translation>Vous avez quitté le groupe</translation>
    </message>
    <message>
        <source>conference_participant_added_event</source>
        <translation>%1 a rejoint la conversation</translation>
    </message>
    <message>
        <source>conference_participant_removed_event</source>
        <translation>%1 ne fait plus partie de la conversation</translation>
    </message>
    <message>
        <source>conference_participant_set_admin_event</source>
        <translation>%1 est maintenant administrateur</translation>
    </message>
    <message>
        <source>conference_participant_unset_admin_event</source>
        <translation>%1 n’est plus administrateur</translation>
    </message>
    <message>
        <source>conference_subject_changed_event</source>
        <translation>Nouveau sujet&#xa0;: %1</translation>
    </message>
    <message>
        <source>conference_security_event</source>
        <translation>Niveau de sécurité abaissé par %1</translation>
    </message>
    <message>
        <source>conference_ephemeral_message_lifetime_changed_event</source>
        <translation>Messages éphémères modifiés
Expiration&#xa0;: %1</translation>
    </message>
    <message>
        <source>conference_ephemeral_message_enabled_event</source>
        <translation>Messages éphémères activés
Expiration&#xa0;: %1</translation>
    </message>
    <message>
        <source>conference_ephemeral_message_disabled_event</source>
        <translation>Messages éphémères désactivés</translation>
    </message>
</context>
<context>
    <name>EventLogProxy</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>info_popup_reply_message_not_found_error</source>
        <translation>Message d’origine introuvable. Il a peut-être été supprimé</translation>
    </message>
</context>
<context>
    <name>FriendCore</name>
    <message>
        <source>sip_address</source>
        <translation>Adresse SIP</translation>
    </message>
    <message>
        <source>device_id</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>information_popup_invalid_address_message</source>
        <translation>Adresse invalide</translation>
    </message>
    <message>
        <source>information_popup_contact_not_saved_message</source>
        <translation>Le contact n&apos;a pas pu être enregistré</translation>
    </message>
</context>
<context>
    <name>GroupChatInfoParticipants</name>
    <message>
        <source>group_infos_participant_is_admin</source>
        <extracomment>&quot;Admin&quot;</extracomment>
        <translation>Admin</translation>
    </message>
    <message>
        <source>menu_see_existing_contact</source>
        <extracomment>&quot;Show contact&quot;</extracomment>
        <translation>Voir le contact</translation>
    </message>
    <message>
        <source>menu_add_address_to_contacts</source>
        <extracomment>&quot;Add to contacts&quot;</extracomment>
        <translation>Ajouter aux contacts</translation>
    </message>
    <message>
        <source>group_infos_remove_admin_rights</source>
        <extracomment>&quot;Remove admin rights&quot;</extracomment>
        <translation>Retirer les droits d&apos;administrateur</translation>
    </message>
    <message>
        <source>group_infos_give_admin_rights</source>
        <extracomment>&quot;Give admin rights&quot;</extracomment>
        <translation>Donner les droits d&apos;administrateur</translation>
    </message>
    <message>
        <source>group_infos_copy_sip_address</source>
        <extracomment>&quot;Copy SIP Address&quot;</extracomment>
        <translation>Copier l&apos;adresse SIP</translation>
    </message>
    <message>
        <source>group_infos_remove_participant</source>
        <extracomment>&quot;Remove participant&quot;</extracomment>
        <translation>Retirer le participant</translation>
    </message>
    <message>
        <source>group_infos_remove_participants_toast_title</source>
        <extracomment>&quot;Remove participant ?&quot;</extracomment>
        <translation>Retirer le participant ?</translation>
    </message>
    <message>
        <source>group_infos_remove_participants_toast_message</source>
        <extracomment>&quot;Participant will be removed from chat room.&quot;</extracomment>
        <translation>Le participant sera retiré de la conversation.</translation>
    </message>
    <message>
        <source>group_infos_manage_participants_title</source>
        <extracomment>&quot;Manage participants&quot;</extracomment>
        <translation>Gérer les participants</translation>
    </message>
</context>
<context>
    <name>GroupCreationFormLayout</name>
    <message>
        <source>group_start_dialog_subject_hint</source>
        <extracomment>&quot;Group name&quot;</extracomment>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>required</source>
        <extracomment>&quot;Required&quot;</extracomment>
        <translation>Requis</translation>
    </message>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>help_title</source>
        <extracomment>&quot;Help&quot;</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>help_about_title</source>
        <extracomment>&quot;About %1&quot;</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>help_about_privacy_policy_title</source>
        <extracomment>&quot;Privacy Policy&quot;</extracomment>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>help_about_privacy_policy_subtitle</source>
        <extracomment>&quot;What information does %1 collect and use&quot;</extracomment>
        <translation>Quelles informations %1 collecte et utilise</translation>
    </message>
    <message>
        <source>help_about_version_title</source>
        <extracomment>&quot;Version&quot;</extracomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>help_check_for_update_button_label</source>
        <extracomment>&quot;Check for update&quot;</extracomment>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>help_about_gpl_licence_title</source>
        <extracomment>&quot;Licences&quot;</extracomment>
        <translation>Licences</translation>
    </message>
    <message>
        <source>help_about_contribute_translations_title</source>
        <extracomment>&quot;Contribute to the translation of %1&quot;</extracomment>
        <translation>Contribuer à la traduction de %1</translation>
    </message>
    <message>
        <source>help_troubleshooting_title</source>
        <extracomment>&quot;Troubleshooting&quot;</extracomment>
        <translation>Dépannage</translation>
    </message>
</context>
<context>
    <name>LdapSettingsLayout</name>
    <message>
        <source>settings_contacts_ldap_delete_confirmation_message</source>
        <extracomment>&quot;Delete LDAP server ?&quot;</extracomment>
        <translation>Supprimer le serveur LDAP ?</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_title</source>
        <extracomment>&quot;LDAP servers&quot;</extracomment>
        <translation>Serveurs LDAP</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_subtitle</source>
        <extracomment>&quot;Add your LDAP servers to be able to search in the magic search bar.&quot;</extracomment>
        <translation>Ajoutez vos serveurs LDAP pour y chercher depuis la barre de recherche.</translation>
    </message>
    <message>
        <source>delete_ldap_server_accessible_name</source>
        <extracomment>&quot;Delete LDAP server&quot;</extracomment>
        <translation>Supprimer le serveur LDAP</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <extracomment>&quot;Success&quot;</extracomment>
        <translation>Succès</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_success_toast</source>
        <extracomment>&quot;LDAP server has been saved&quot;</extracomment>
        <translation>Le serveur LDAP a été enregistré</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_error_toast</source>
        <extracomment>&quot;An error occurred, the LDAP configuration was not saved!&quot;</extracomment>
        <translation>Une erreur est survenue, la configuration LDAP n’a pas été enregistrée !</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_server_url_title</source>
        <extracomment>&quot;Server URL (can not be empty)&quot;</extracomment>
        <translation>URL du serveur (obligatoire)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_bind_dn_title</source>
        <extracomment>&quot;Bind DN&quot;</extracomment>
        <translation>DN de connexion</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_password_title</source>
        <extracomment>&quot;Password&quot;</extracomment>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_use_tls_title</source>
        <extracomment>&quot;Use TLS&quot;</extracomment>
        <translation>Utiliser TLS</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_search_base_title</source>
        <extracomment>&quot;Research base (can not be empty)&quot;</extracomment>
        <translation>Base de recherche (obligatoire)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_search_filter_title</source>
        <extracomment>&quot;Filter&quot;</extracomment>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_max_results_title</source>
        <extracomment>&quot;Max results&quot;</extracomment>
        <translation>Nombre maximal de résultats</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_request_delay_title</source>
        <extracomment>&quot;Delay between two queries (in milliseconds)&quot;</extracomment>
        <translation>Délai entre deux requêtes (en millisecondes)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_request_timeout_title</source>
        <extracomment>&quot;Timeout (in seconds)&quot;</extracomment>
        <translation>Délai d’expiration (en secondes)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_min_characters_title</source>
        <extracomment>&quot;Minimum number of characters for the query&quot;</extracomment>
        <translation>Nombre minimal de caractères pour la requête</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_name_attributes_title</source>
        <extracomment>&quot;Name attributes&quot;</extracomment>
        <translation>Attributs de nom</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_sip_attributes_title</source>
        <extracomment>&quot;SIP attributes&quot;</extracomment>
        <translation>Attributs SIP</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_sip_domain_title</source>
        <extracomment>&quot;SIP domain&quot;</extracomment>
        <translation>Domaine SIP</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_debug_title</source>
        <extracomment>&quot;Debug&quot;</extracomment>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_password_dropped</source>
        <extracomment>&quot;The password was kept for another server URL or bind DN: type it again, or the server is saved without one.&quot;</extracomment>
        <translation>Le mot de passe était conservé pour une autre URL de serveur ou un autre DN de liaison : saisissez-le à nouveau, sinon le serveur est enregistré sans mot de passe.</translation>
    </message>
</context>
<context>
    <name>LoadingPopup</name>
    <message>
        <source>cancel</source>
        <extracomment>&quot;Cancel&quot;</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>mandatory_field_accessible_name</source>
        <translation>%1 obligatoire</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_username</source>
        <translation>Veuillez saisir un nom d’utilisateur</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_password</source>
        <translation>Veuillez saisir un mot de passe</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>assistant_forgotten_password</source>
        <translation>Mot de passe oublié&#xa0;?</translation>
    </message>
</context>
<context>
    <name>LoginLayout</name>
    <message>
        <source>help_about_title</source>
        <extracomment>&quot;About %1&quot;</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>help_about_privacy_policy_title</source>
        <extracomment>&quot;Privacy Policy&quot;</extracomment>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>help_about_privacy_policy_link</source>
        <extracomment>&quot;Visit our privacy policy&quot;</extracomment>
        <translation>Consulter notre politique de confidentialité</translation>
    </message>
    <message>
        <source>help_about_version_title</source>
        <extracomment>&quot;Version&quot;</extracomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>help_about_licence_title</source>
        <extracomment>&quot;Licence&quot;</extracomment>
        <translation>Licence</translation>
    </message>
    <message>
        <source>help_about_copyright_title</source>
        <extracomment>&quot;Copyright&quot;</extracomment>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>close</source>
        <extracomment>&quot;Close&quot;</extracomment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <extracomment>&quot;Connection&quot;</extracomment>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>assistant_no_account_yet</source>
        <extracomment>&quot;No account yet ?&quot;</extracomment>
        <translation>Pas encore de compte&#xa0;?</translation>
    </message>
    <message>
        <source>assistant_account_register</source>
        <extracomment>&quot;Register&quot;</extracomment>
        <translation>S’inscrire</translation>
    </message>
    <message>
        <source>assistant_login_third_party_sip_account_title</source>
        <extracomment>&quot;Third-party SIP account&quot;</extracomment>
        <translation>Compte SIP tiers</translation>
    </message>
    <message>
        <source>assistant_login_remote_provisioning</source>
        <extracomment>&quot;Remote provisioning&quot;</extracomment>
        <translation>Configuration distante</translation>
    </message>
    <message>
        <source>assistant_login_download_remote_config</source>
        <extracomment>&quot;Download a remote configuration&quot;</extracomment>
        <translation>Télécharger une configuration distante</translation>
    </message>
    <message>
        <source>assistant_login_remote_provisioning_url</source>
        <extracomment>&quot;Please enter the setup link provided to you :&quot;</extracomment>
        <translation>Saisissez le lien de configuration qui vous a été fourni&#xa0;:</translation>
    </message>
    <message>
        <source>cancel</source>
        <extracomment>&quot;Cancel&quot;</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>validate</source>
        <extracomment>&quot;Confirm&quot;</extracomment>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>settings_advanced_remote_provisioning_url</source>
        <extracomment>&quot;Remote provisioning link&quot;</extracomment>
        <translation>Lien de configuration distante</translation>
    </message>
    <message>
        <source>default_account_connection_state_error_toast</source>
        <translation>Erreur lors de la connexion</translation>
    </message>
</context>
<context>
    <name>MagicSearchList</name>
    <message>
        <source>device_id</source>
        <translation>Téléphone</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>unread</source>
        <translation>non lus</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <source>Team chat</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Réseaux sociaux</translation>
    </message>
    <message>
        <source>Live Chat</source>
        <translation>Chat en direct</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Assistant IA</translation>
    </message>
    <message>
        <source>unread chats</source>
        <translation>conversations non lues</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Orvelle for Linux</source>
        <translation>Orvelle pour Linux</translation>
    </message>
    <message>
        <source>Calls: %1   ·   Messages: %2</source>
        <translation>Appels&#xa0;: %1   ·   Messages&#xa0;: %2</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>connecté</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>reconnexion…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>New call</source>
        <translation>Nouvel appel</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>information_popup_connexion_succeed_title</source>
        <extracomment>&quot;Connection succeed&quot;</extracomment>
        <translation>Connexion réussie</translation>
    </message>
    <message>
        <source>information_popup_connexion_succeed_message</source>
        <extracomment>&quot;You are logged in %1 mode&quot;</extracomment>
        <translation>Vous êtes connecté en mode %1</translation>
    </message>
    <message>
        <source>interoperable</source>
        <extracomment>&quot;interoperable&quot;</extracomment>
        <translation>interopérable</translation>
    </message>
    <message>
        <source>call_transfer_successful_toast_title</source>
        <extracomment>&quot;Call forwarded&quot;</extracomment>
        <translation>Appel transféré</translation>
    </message>
    <message>
        <source>call_transfer_successful_toast_message</source>
        <extracomment>&quot;Your correspondent has been transferred to the selected contact&quot;</extracomment>
        <translation>Votre correspondant a été transféré vers le contact choisi</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <extracomment>&quot;Saved&quot;</extracomment>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>information_popup_changes_saved</source>
        <extracomment>&quot;Changes have been saved&quot;</extracomment>
        <translation>Les modifications ont été enregistrées</translation>
    </message>
    <message>
        <source>oidc_connection_waiting_message</source>
        <extracomment>&quot;Trying to connect to single sign on on web page ...&quot;</extracomment>
        <translation>Connexion à l’authentification unique dans le navigateur…</translation>
    </message>
    <message>
        <source>cancel</source>
        <extracomment>&quot;Cancel&quot;</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MainWindowRegisterCheckingPage</name>
    <message>
        <source>assistant_register_success_title</source>
        <extracomment>&quot;Account created&quot;</extracomment>
        <translation>Compte créé</translation>
    </message>
    <message>
        <source>assistant_register_success_message</source>
        <extracomment>&quot;The account has been created. You can now log in.&quot;</extracomment>
        <translation>Le compte a été créé. Vous pouvez maintenant vous connecter.</translation>
    </message>
    <message>
        <source>assistant_register_error_code</source>
        <extracomment>&quot;Error in validation code&quot;</extracomment>
        <translation>Code de validation incorrect</translation>
    </message>
</context>
<context>
    <name>MainWindowRegisterPage</name>
    <message>
        <source>captcha_validation_loading_message</source>
        <extracomment>&quot;Please validate the captcha on the web page&quot;</extracomment>
        <translation>Veuillez valider le captcha dans la page web</translation>
    </message>
    <message>
        <source>assistant_register_error_title</source>
        <extracomment>&quot;Error while creating&quot;</extracomment>
        <translation>Erreur lors de la création</translation>
    </message>
</context>
<context>
    <name>ManageParticipants</name>
    <message>
        <source>info_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>info_popup_manage_participant_error_message</source>
        <extracomment>&quot;Error while setting participants !&quot;</extracomment>
        <translation>Erreur lors de la modification des participants !</translation>
    </message>
    <message>
        <source>manage_participant_waiting_popup</source>
        <extracomment>&quot;Updating participants ...&quot;</extracomment>
        <translation>Mise à jour des participants…</translation>
    </message>
    <message>
        <source>group_infos_manage_participants</source>
        <extracomment>&quot;Participants&quot;</extracomment>
        <translation>Participants</translation>
    </message>
    <message>
        <source>apply_button_text</source>
        <extracomment>&quot;Apply&quot;</extracomment>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>MeetingForm</name>
    <message>
        <source>meeting_schedule_subject_hint</source>
        <extracomment>&quot;Add a title&quot;</extracomment>
        <translation>Ajouter un titre</translation>
    </message>
    <message>
        <source>meeting_schedule_meeting_label</source>
        <extracomment>&quot;Meeting&quot;</extracomment>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>meeting_schedule_broadcast_label</source>
        <extracomment>&quot;Webinar&quot;</extracomment>
        <translation>Webinaire</translation>
    </message>
    <message>
        <source>day_accessible_name</source>
        <extracomment>&quot;Day&quot;</extracomment>
        <translation>Jour</translation>
    </message>
    <message>
        <source>start_time_accessible_name</source>
        <extracomment>&quot;Start time&quot;</extracomment>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>end_time_accessible_name</source>
        <extracomment>&quot;End time&quot;</extracomment>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>timezone_accessible_name</source>
        <extracomment>&quot;Timezone&quot;</extracomment>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>meeting_schedule_description_hint</source>
        <extracomment>&quot;Add a description&quot;</extracomment>
        <translation>Ajouter une description</translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_title</source>
        <extracomment>&quot;Add participants&quot;</extracomment>
        <translation>Ajouter des participants</translation>
    </message>
    <message>
        <source>meeting_schedule_send_invitations_title</source>
        <extracomment>&quot;Send an invitation to participants&quot;</extracomment>
        <translation>Envoyer une invitation aux participants</translation>
    </message>
</context>
<context>
    <name>MeetingListView</name>
    <message>
        <source>meeting_info_cancelled</source>
        <translation>Réunion annulée</translation>
    </message>
    <message>
        <source>meetings_list_no_meeting_for_today</source>
        <translation>Aucune réunion aujourd&apos;hui</translation>
    </message>
    <message>
        <source>meeting_info_delete</source>
        <translation>Supprimer la réunion</translation>
    </message>
</context>
<context>
    <name>MeetingPage</name>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_title</source>
        <extracomment>&quot;Add participants&quot;</extracomment>
        <translation>Ajouter des participants</translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_apply</source>
        <extracomment>&quot;Apply&quot;</extracomment>
        <translation>Appliquer</translation>
    </message>
    <message numerus="yes">
        <source>group_call_participant_selected</source>
        <extracomment>&quot;%1 selected participant(s)&quot;</extracomment>
        <translation>
            <numerusform>%1 participant sélectionné</numerusform>
            <numerusform>%1 participants sélectionnés</numerusform>
        </translation>
    </message>
    <message>
        <source>meeting_schedule_creation_in_progress</source>
        <extracomment>&quot;Creation in progress…&quot;</extracomment>
        <translation>Création en cours…</translation>
    </message>
    <message>
        <source>meeting_schedule_title</source>
        <extracomment>&quot;New meeting&quot; / &quot;Meeting successfully created&quot;
----------
&quot;New meeting&quot;</extracomment>
        <translation>Nouvelle réunion</translation>
    </message>
    <message>
        <source>meeting_info_created_toast</source>
        <translation>Réunion créée</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot; / &quot;Failed to create meeting!&quot;
----------
&quot;Error&quot; / &quot;Failed to update meeting !&quot;
----------
&quot;Error&quot; / &quot;Please fill the title and select at least one participant&quot;
----------
&quot;The end of the conference must be more recent than its beginning&quot;</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>meeting_failed_to_schedule_toast</source>
        <translation>La création de la réunion a échoué !</translation>
    </message>
    <message>
        <source>create</source>
        <extracomment>&quot;Create&quot;</extracomment>
        <translation>Créer</translation>
    </message>
    <message>
        <source>saved</source>
        <extracomment>&quot;Saved&quot; / &quot;Meeting URI copied&quot;
----------
&quot;Saved&quot; / &quot;Meeting updated&quot;</extracomment>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>meeting_address_copied_to_clipboard_toast</source>
        <translation>Adresse de la réunion copiée</translation>
    </message>
    <message>
        <source>export_conference_info_ics_tooltip</source>
        <extracomment>&quot;Export to ICS&quot;</extracomment>
        <translation>Exporter en ICS</translation>
    </message>
    <message>
        <source>meeting_info_edit_accessible_name</source>
        <extracomment>&quot;Edit&quot;</extracomment>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>meeting_info_delete</source>
        <extracomment>&quot;Delete meeting&quot;</extracomment>
        <translation>Supprimer la réunion</translation>
    </message>
    <message>
        <source>meeting_info_share_accessible_name</source>
        <extracomment>&quot;Share&quot;</extracomment>
        <translation>Partager</translation>
    </message>
    <message>
        <source>meeting_schedule_timezone_title</source>
        <extracomment>&quot;Timezone&quot;</extracomment>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>meeting_info_organizer_label</source>
        <extracomment>&quot;Organizer&quot;</extracomment>
        <translation>Organisateur</translation>
    </message>
    <message>
        <source>meeting_info_join_title</source>
        <extracomment>&quot;Join meeting&quot;</extracomment>
        <translation>Rejoindre la réunion</translation>
    </message>
    <message>
        <source>meeting_info_updated_toast</source>
        <translation>Réunion mise à jour</translation>
    </message>
    <message>
        <source>meeting_schedule_edit_in_progress</source>
        <extracomment>&quot;Meeting update in progress…&quot;</extracomment>
        <translation>Mise à jour de la réunion en cours…</translation>
    </message>
    <message>
        <source>meeting_failed_to_edit_toast</source>
        <translation>La mise à jour de la réunion a échoué !</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>&quot;Save&quot;</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>meetings_list_title</source>
        <extracomment>&quot;Meetings&quot;</extracomment>
        <translation>Réunions</translation>
    </message>
    <message>
        <source>new_meeting_acccessibility_label</source>
        <extracomment>&quot;New meeting&quot;</extracomment>
        <translation>Nouvelle réunion</translation>
    </message>
    <message>
        <source>meetings_search_hint</source>
        <extracomment>&quot;Find meeting&quot;</extracomment>
        <translation>Rechercher une réunion</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <extracomment>&quot;No result…&quot;</extracomment>
        <translation>Aucun résultat…</translation>
    </message>
    <message>
        <source>meetings_empty_list</source>
        <extracomment>&quot;No meeting&quot;</extracomment>
        <translation>Aucune réunion</translation>
    </message>
    <message>
        <source>meetings_add</source>
        <extracomment>&quot;Create meeting&quot;</extracomment>
        <translation>Créer une réunion</translation>
    </message>
    <message>
        <source>meetings_list_empty</source>
        <extracomment>&quot;No meeting&quot;</extracomment>
        <translation>Aucune réunion</translation>
    </message>
    <message>
        <source>meeting_schedule_mandatory_field_not_filled_toast</source>
        <translation>Veuillez saisir un titre et choisir au moins un participant</translation>
    </message>
    <message>
        <source>meeting_schedule_duration_error_toast</source>
        <translation>La fin de la réunion doit être postérieure à son début</translation>
    </message>
    <message>
        <source>meeting_schedule_cancel_dialog_message</source>
        <extracomment>&quot;Would you like to cancel and delete this meeting?&quot;</extracomment>
        <translation>Voulez-vous annuler et supprimer cette réunion ?</translation>
    </message>
    <message>
        <source>meeting_schedule_delete_dialog_message</source>
        <extracomment>&quot;Would you like to delete this meeting?&quot;</extracomment>
        <translation>Voulez-vous supprimer cette réunion ?</translation>
    </message>
    <message>
        <source>meeting_schedule_cancel_and_delete_action</source>
        <extracomment>&quot;Cancel and delete&quot;</extracomment>
        <translation>Annuler et supprimer</translation>
    </message>
    <message>
        <source>meeting_schedule_delete_only_action</source>
        <extracomment>&quot;Delete only&quot;</extracomment>
        <translation>Supprimer seulement</translation>
    </message>
    <message>
        <source>meeting_schedule_delete_action</source>
        <extracomment>&quot;Delete&quot;</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>back_action</source>
        <extracomment>&quot;Back&quot;</extracomment>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>MeetingsSettingsLayout</name>
    <message>
        <source>settings_meetings_display_title</source>
        <extracomment>&quot;Display&quot;</extracomment>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>settings_meetings_default_layout_title</source>
        <extracomment>&quot;Default display mode&quot;</extracomment>
        <translation>Mode d’affichage par défaut</translation>
    </message>
    <message>
        <source>settings_meetings_default_layout_subtitle</source>
        <extracomment>&quot;How participants are displayed in meetings&quot;</extracomment>
        <translation>La façon dont les participants sont affichés en réunion</translation>
    </message>
    <message>
        <source>settings_meetings_show_past_meetings_title</source>
        <extracomment>&quot;Show past meetings&quot;</extracomment>
        <translation>Afficher les réunions passées</translation>
    </message>
    <message>
        <source>settings_meetings_show_past_meetings_subtitle</source>
        <extracomment>&quot;Display past meetings in the meeting list&quot;</extracomment>
        <translation>Afficher les réunions passées dans la liste des réunions</translation>
    </message>
</context>
<context>
    <name>MessageImdnStatusInfos</name>
    <message>
        <source>message_details_status_title</source>
        <extracomment>&quot;Message status&quot;</extracomment>
        <translation>État du message</translation>
    </message>
</context>
<context>
    <name>MessageReactionsInfos</name>
    <message>
        <source>message_details_reactions_title</source>
        <extracomment>&quot;Reactions&quot;</extracomment>
        <translation>Réactions</translation>
    </message>
    <message>
        <source>click_to_delete_reaction_info</source>
        <extracomment>&quot;Click to delete&quot;</extracomment>
        <translation>Cliquer pour supprimer</translation>
    </message>
</context>
<context>
    <name>MessageSharedFilesInfos</name>
    <message>
        <source>no_shared_medias</source>
        <extracomment>&quot;No media&quot;</extracomment>
        <translation>Aucun média</translation>
    </message>
    <message>
        <source>no_shared_documents</source>
        <extracomment>&quot;No document&quot;</extracomment>
        <translation>Aucun document</translation>
    </message>
</context>
<context>
    <name>MultimediaSettings</name>
    <message>
        <source>choose_something_accessible_name</source>
        <translation>Choisir&#xa0;: %1</translation>
    </message>
    <message>
        <source>device_volume_accessible_name</source>
        <translation>Volume&#xa0;: %1</translation>
    </message>
    <message>
        <source>multimedia_settings_ringer_title</source>
        <translation>Sonnerie – appels entrants</translation>
    </message>
    <message>
        <source>multimedia_settings_speaker_title</source>
        <translation>Haut-parleurs</translation>
    </message>
    <message>
        <source>multimedia_settings_microphone_title</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>multimedia_settings_camera_title</source>
        <translation>Caméra</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsLayout</name>
    <message>
        <source>settings_network_title</source>
        <extracomment>&quot;Network&quot;</extracomment>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>settings_network_allow_ipv6</source>
        <extracomment>&quot;Enable IPv6&quot;</extracomment>
        <translation>Activer IPv6</translation>
    </message>
</context>
<context>
    <name>NewCallForm</name>
    <message>
        <source>call_start_group_call_title</source>
        <extracomment>&quot;Group call&quot;</extracomment>
        <translation>Appel de groupe</translation>
    </message>
    <message>
        <source>call_transfer_active_calls_label</source>
        <extracomment>&quot;Ongoing call&quot;</extracomment>
        <translation>Appel en cours</translation>
    </message>
</context>
<context>
    <name>NewChatForm</name>
    <message>
        <source>chat_start_group_chat_title</source>
        <extracomment>&quot;New group&quot;</extracomment>
        <translation>Nouveau groupe</translation>
    </message>
</context>
<context>
    <name>NotificationReceivedCall</name>
    <message>
        <source>call_claimed_name</source>
        <extracomment>&quot;“%1”&quot;: the name a caller gives itself, beside its address</extracomment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>call_audio_incoming</source>
        <extracomment>&quot;Incoming call&quot;</extracomment>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <source>dialog_accept</source>
        <extracomment>&quot;Accept&quot;</extracomment>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>dialog_deny</source>
        <extracomment>&quot;Decline&quot;</extracomment>
        <translation>Refuser</translation>
    </message>
</context>
<context>
    <name>NumericPad</name>
    <message>
        <source>call_accessible_name</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>erase_accessible_name</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>numpad_longpress_accessible_name</source>
        <translation>%1, appui long&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>NumericPadPopup</name>
    <message>
        <source>numeric_pad_accessible_name</source>
        <extracomment>&quot;Numeric Pad&quot;</extracomment>
        <translation>Pavé numérique</translation>
    </message>
    <message>
        <source>close_numeric_pad_accessible_name</source>
        <extracomment>&quot;Close numeric pad&quot;</extracomment>
        <translation>Fermer le pavé numérique</translation>
    </message>
</context>
<context>
    <name>OIDCModel</name>
    <message>
        <source>oidc_authentication_request_temporary_credentials_message</source>
        <translation>Demande d’identifiants temporaires</translation>
    </message>
    <message>
        <source>oidc_authentication_request_authorization_message</source>
        <translation>Demande d’autorisation</translation>
    </message>
    <message>
        <source>oidc_authentication_request_token_message</source>
        <translation>Demande du jeton d’accès</translation>
    </message>
    <message>
        <source>oidc_authentication_refresh_token_message</source>
        <translation>Actualisation du jeton d’accès</translation>
    </message>
    <message>
        <source>oidc_authentication_network_error</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>oidc_authentication_server_error</source>
        <translation>Erreur du serveur</translation>
    </message>
    <message>
        <source>oidc_authentication_token_not_found_error</source>
        <translation>Jeton OAuth introuvable</translation>
    </message>
    <message>
        <source>oidc_authentication_token_secret_not_found_error</source>
        <translation>Secret du jeton OAuth introuvable</translation>
    </message>
    <message>
        <source>oidc_authentication_callback_not_verified_error</source>
        <translation>Rappel OAuth non vérifié</translation>
    </message>
    <message>
        <source>OAuthHttpServerReplyHandler is not listening</source>
        <translation>Le serveur de réponse OAuth local n’est pas à l’écoute</translation>
    </message>
    <message>
        <source>oidc_authentication_empty_reply_error</source>
        <translation>La réponse OIDC est vide</translation>
    </message>
    <message>
        <source>oidc_authentication_no_auth_found_in_config_error</source>
        <translation>Aucun point de terminaison d’autorisation dans la configuration OpenID</translation>
    </message>
    <message>
        <source>oidc_authentication_no_token_found_in_config_error</source>
        <translation>Aucun point de terminaison de jeton dans la configuration OpenID</translation>
    </message>
    <message>
        <source>oidc_authentication_insecure_page_error</source>
        <translation>La page de connexion du fournisseur n’est pas servie en HTTPS</translation>
    </message>
    <message>
        <source>oidc_authentication_request_auth_message</source>
        <translation>Demande d’autorisation dans le navigateur</translation>
    </message>
    <message>
        <source>oidc_authentication_not_authenticated_message</source>
        <translation>Non authentifié</translation>
    </message>
    <message>
        <source>oidc_authentication_temporary_credentials_message</source>
        <translation>Identifiants temporaires reçus</translation>
    </message>
    <message>
        <source>oidc_authentication_granted_message</source>
        <translation>Authentification accordée</translation>
    </message>
    <message>
        <source>oidc_authentication_refresh_message</source>
        <translation>Actualisation du jeton</translation>
    </message>
    <message>
        <source>oidc_authentication_timeout_message</source>
        <translation>Délai dépassé&#xa0;: non authentifié</translation>
    </message>
    <message>
        <source>oidc_authentication_insecure_discovery_error</source>
        <translation>La configuration OpenID du fournisseur n’est pas servie en HTTPS</translation>
    </message>
    <message>
        <source>oidc_authentication_insecure_token_endpoint_error</source>
        <translation>Le point de terminaison des jetons du fournisseur n’est pas servi en HTTPS</translation>
    </message>
    <message>
        <source>oidc_authentication_client_refused_error</source>
        <translation>Le fournisseur a refusé les identifiants client d’Orvelle</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantActionDialog</name>
    <message>
        <source>Review settings</source>
        <translation>Vérifier les réglages</translation>
    </message>
    <message>
        <source>Apply reviewed settings</source>
        <translation>Appliquer les réglages vérifiés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantComposer</name>
    <message>
        <source>Review AI sharing to send messages or use voice.</source>
        <translation>Vérifiez le partage avec l&apos;IA pour envoyer des messages ou utiliser la voix.</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Mettre l&apos;enregistrement en pause</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>Lire l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Pause upload</source>
        <translation>Suspendre l&apos;envoi</translation>
    </message>
    <message>
        <source>Remove attachment</source>
        <translation>Retirer la pièce jointe</translation>
    </message>
    <message>
        <source>Downloading file…</source>
        <translation>Téléchargement du fichier…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Write to Assistant…</source>
        <translation>Écrire à l&apos;Assistant…</translation>
    </message>
    <message>
        <source>Choose emoji</source>
        <translation>Choisir un emoji</translation>
    </message>
    <message>
        <source>Add to Assistant</source>
        <translation>Ajouter pour l&apos;Assistant</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Message vocal</translation>
    </message>
    <message>
        <source>Up to 500 MB · one file</source>
        <translation>Jusqu&apos;à 500 Mo · un fichier</translation>
    </message>
    <message>
        <source>Record a voice message</source>
        <translation>Enregistrer un message vocal</translation>
    </message>
    <message>
        <source>Enter to send · Shift+Enter for new line</source>
        <translation>Entrée pour envoyer · Maj+Entrée pour une nouvelle ligne</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Send to Assistant</source>
        <translation>Envoyer à l&apos;Assistant</translation>
    </message>
    <message>
        <source>Message is too long. </source>
        <translation>Le message est trop long. </translation>
    </message>
    <message>
        <source>%1 / 8,000 bytes · AI can make mistakes. Review proposed changes.</source>
        <translation>%1 / 8 000 octets · L&apos;IA peut se tromper. Vérifiez les modifications proposées.</translation>
    </message>
    <message>
        <source>Connecting to Assistant… You can write once it is connected.</source>
        <translation>Connexion à l&apos;Assistant… Vous pourrez écrire une fois la connexion établie.</translation>
    </message>
    <message>
        <source>Connect Assistant to write a message.</source>
        <translation>Connectez l&apos;Assistant pour écrire un message.</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantDeletion</name>
    <message>
        <source>Delete this conversation?</source>
        <translation>Supprimer cette conversation ?</translation>
    </message>
    <message>
        <source>The conversation and its messages are removed from Assistant. This cannot be undone.</source>
        <translation>La conversation et ses messages sont supprimés de l&apos;Assistant. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantMedia</name>
    <message>
        <source>Video from %1</source>
        <translation>Vidéo de %1</translation>
    </message>
    <message>
        <source>Audio from %1</source>
        <translation>Audio de %1</translation>
    </message>
    <message>
        <source>Image from %1</source>
        <translation>Image de %1</translation>
    </message>
    <message>
        <source>Load video</source>
        <translation>Charger la vidéo</translation>
    </message>
    <message>
        <source>Load audio</source>
        <translation>Charger l’audio</translation>
    </message>
    <message>
        <source>Load image</source>
        <translation>Charger l’image</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>Aperçu indisponible</translation>
    </message>
    <message>
        <source>Loading video…</source>
        <translation>Chargement de la vidéo…</translation>
    </message>
    <message>
        <source>Loading media…</source>
        <translation>Chargement du média…</translation>
    </message>
    <message>
        <source>Loading audio…</source>
        <translation>Chargement de l’audio…</translation>
    </message>
    <message>
        <source>Loading image…</source>
        <translation>Chargement de l’image…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>This media could not be displayed. Try opening the file.</source>
        <translation>Ce média n’a pas pu être affiché. Essayez d’ouvrir le fichier.</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>Retry preview</source>
        <translation>Réessayer l’aperçu</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Ouvrir le site web</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantMessage</name>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Review proposed settings</source>
        <translation>Examiner les réglages proposés</translation>
    </message>
    <message>
        <source>Workflow plan</source>
        <translation>Plan du workflow</translation>
    </message>
    <message>
        <source> · Setup required</source>
        <translation> · Configuration requise</translation>
    </message>
    <message>
        <source>Open workflow draft</source>
        <translation>Ouvrir le brouillon du workflow</translation>
    </message>
    <message>
        <source>Open agent setup</source>
        <translation>Ouvrir la configuration de l’agent</translation>
    </message>
    <message>
        <source>Saving and activation are separate.</source>
        <translation>L’enregistrement et l’activation sont distincts.</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copier le message</translation>
    </message>
    <message>
        <source>Select message text</source>
        <translation>Sélectionner le texte du message</translation>
    </message>
    <message>
        <source>Message actions</source>
        <translation>Actions du message</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Signaler</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantOptions</name>
    <message>
        <source>Conversation actions</source>
        <translation>Actions de la conversation</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Retry unsent</source>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Signaler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantPreview</name>
    <message>
        <source>This image could not be displayed. Try opening the file.</source>
        <translation>Cette image n’a pas pu être affichée. Essayez d’ouvrir le fichier.</translation>
    </message>
    <message>
        <source>This media format could not be played. Try opening the file.</source>
        <translation>Ce format de média n’a pas pu être lu. Essayez d’ouvrir le fichier.</translation>
    </message>
    <message>
        <source>Media preview</source>
        <translation>Aperçu du média</translation>
    </message>
    <message>
        <source>Audio preview</source>
        <translation>Aperçu audio</translation>
    </message>
    <message>
        <source>Press Play to watch</source>
        <translation>Appuyez sur Lire pour regarder</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Retry preview</source>
        <translation>Réessayer l’aperçu</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Ouvrir le site web</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Cancel preview</source>
        <translation>Annuler l’aperçu</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Fermer l’aperçu</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantRecorder</name>
    <message>
        <source>Voice</source>
        <translation>Message vocal</translation>
    </message>
    <message>
        <source>Record up to 5 minutes. Preview before attaching.</source>
        <translation>Enregistrez jusqu&apos;à 5 minutes. Écoutez avant de joindre.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Allow microphone…</source>
        <translation>Autoriser le micro…</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>Réenregistrer</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Pause preview</source>
        <translation>Mettre l&apos;écoute en pause</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>Lire l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Préparation…</translation>
    </message>
    <message>
        <source>Attach</source>
        <translation>Joindre</translation>
    </message>
    <message>
        <source>High quality · 48 kHz WAV · Stays on this computer until Send</source>
        <translation>Haute qualité · WAV 48 kHz · Reste sur cet ordinateur jusqu&apos;à l&apos;envoi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantReportDialog</name>
    <message>
        <source>Report Assistant reply</source>
        <translation>Signaler une réponse de l&apos;Assistant</translation>
    </message>
    <message>
        <source>Choose the reply and tell us what needs attention.</source>
        <translation>Choisissez la réponse et dites-nous ce qui pose problème.</translation>
    </message>
    <message>
        <source>Reply to report</source>
        <translation>Réponse à signaler</translation>
    </message>
    <message>
        <source>Report reason</source>
        <translation>Motif du signalement</translation>
    </message>
    <message>
        <source>Incorrect answer</source>
        <translation>Réponse incorrecte</translation>
    </message>
    <message>
        <source>Unsafe content</source>
        <translation>Contenu dangereux</translation>
    </message>
    <message>
        <source>Inappropriate content</source>
        <translation>Contenu inapproprié</translation>
    </message>
    <message>
        <source>Privacy concern</source>
        <translation>Problème de confidentialité</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Details (optional)</source>
        <translation>Détails (facultatif)</translation>
    </message>
    <message>
        <source>%1 / 2000 bytes</source>
        <translation>%1 / 2000 octets</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Send report</source>
        <translation>Envoyer le signalement</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantSharing</name>
    <message>
        <source>AI sharing</source>
        <translation>Partage avec l&apos;IA</translation>
    </message>
    <message>
        <source>Assistant shares your messages and relevant CRM information with OpenRouter&apos;s AI providers, and voice audio with Google Gemini, to answer and perform requested tasks. AI credit may be charged. Files you send are stored in this chat and shared with your connected Assistant to prepare a reply. Review results before applying changes.</source>
        <translation>L&apos;Assistant partage vos messages et les informations CRM utiles avec les fournisseurs d&apos;IA d&apos;OpenRouter, et l&apos;audio vocal avec Google Gemini, pour répondre et effectuer les tâches demandées. Des crédits d&apos;IA peuvent être facturés. Les fichiers que vous envoyez sont conservés dans cette discussion et partagés avec votre Assistant connecté pour préparer une réponse. Vérifiez les résultats avant d&apos;appliquer des modifications.</translation>
    </message>
    <message>
        <source>You can turn sharing off at any time. Requests already sent may still finish.</source>
        <translation>Vous pouvez désactiver le partage à tout moment. Les demandes déjà envoyées peuvent encore aboutir.</translation>
    </message>
    <message>
        <source>Assistant notifications</source>
        <translation>Notifications de l&apos;Assistant</translation>
    </message>
    <message>
        <source>Turn off AI sharing</source>
        <translation>Désactiver le partage avec l&apos;IA</translation>
    </message>
    <message>
        <source>Allow AI sharing</source>
        <translation>Autoriser le partage avec l&apos;IA</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantSidebar</name>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Your business conversations with AI</source>
        <translation>Vos conversations professionnelles avec l&apos;IA</translation>
    </message>
    <message>
        <source>Search conversations</source>
        <translation>Rechercher des conversations</translation>
    </message>
    <message>
        <source>+ New conversation</source>
        <translation>+ Nouvelle conversation</translation>
    </message>
    <message>
        <source>Conversation type</source>
        <translation>Type de conversation</translation>
    </message>
    <message>
        <source>All conversations</source>
        <translation>Toutes les conversations</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversation</translation>
    </message>
    <message>
        <source>Select conversation</source>
        <translation>Sélectionner la conversation</translation>
    </message>
    <message>
        <source>Voice conversation</source>
        <translation>Conversation vocale</translation>
    </message>
    <message>
        <source>Assistant conversation</source>
        <translation>Conversation avec l&apos;Assistant</translation>
    </message>
    <message>
        <source>unread replies</source>
        <translation>réponses non lues</translation>
    </message>
    <message>
        <source>No matching conversations</source>
        <translation>Aucune conversation correspondante</translation>
    </message>
    <message>
        <source>Your conversations will appear here</source>
        <translation>Vos conversations apparaîtront ici</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Load more conversations</source>
        <translation>Charger plus de conversations</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantVoicePanel</name>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Start voice</source>
        <translation>Démarrer la voix</translation>
    </message>
    <message>
        <source>Interrupt</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>À l&apos;écoute</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Micro coupé</translation>
    </message>
    <message>
        <source>Tap to connect</source>
        <translation>Touchez pour vous connecter</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Réactiver</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>End voice</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
</context>
<context>
    <name>OrvelleConversationSelection</name>
    <message>
        <source>This removes the selected conversations for you. Other participants keep their copies.</source>
        <translation>Cela supprime les conversations sélectionnées pour vous. Les autres participants gardent leurs copies.</translation>
    </message>
    <message>
        <source>Finish selecting</source>
        <translation>Terminer la sélection</translation>
    </message>
    <message>
        <source>Select conversations</source>
        <translation>Sélectionner des conversations</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Select all loaded conversations</source>
        <translation>Sélectionner toutes les conversations chargées</translation>
    </message>
    <message>
        <source>Select all conversations</source>
        <translation>Sélectionner toutes les conversations</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Suppression…</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Mise à jour…</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionnée(s)</translation>
    </message>
    <message>
        <source>Mark selected as read</source>
        <translation>Marquer la sélection comme lue</translation>
    </message>
    <message>
        <source>Delete selected conversations</source>
        <translation>Supprimer les conversations sélectionnées</translation>
    </message>
    <message>
        <source>Refresh conversations</source>
        <translation>Actualiser les conversations</translation>
    </message>
    <message>
        <source>Select all applies to loaded results.</source>
        <translation>« Tout sélectionner » ne porte que sur les résultats chargés.</translation>
    </message>
    <message>
        <source>Delete 1 conversation?</source>
        <translation>Supprimer 1 conversation ?</translation>
    </message>
    <message>
        <source>Delete %1 conversations?</source>
        <translation>Supprimer %1 conversations ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Conversation list actions</source>
        <translation>Actions de la liste des conversations</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Conversations</translation>
    </message>
    <message>
        <source>Select all loaded</source>
        <translation>Tout sélectionner (chargées)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>OrvelleSupervisorPage</name>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>AI sharing</source>
        <translation>Partage avec l’IA</translation>
    </message>
    <message>
        <source>Refresh conversation</source>
        <translation>Actualiser la conversation</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>Supprimer la conversation</translation>
    </message>
    <message>
        <source>Conversation actions</source>
        <translation>Actions de la conversation</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Connect Assistant</source>
        <translation>Connecter l’Assistant</translation>
    </message>
    <message>
        <source>Load older messages</source>
        <translation>Charger les messages plus anciens</translation>
    </message>
    <message>
        <source>How can I help with your business?</source>
        <translation>Comment puis-je aider votre entreprise ?</translation>
    </message>
    <message>
        <source>↓ Latest messages</source>
        <translation>↓ Derniers messages</translation>
    </message>
    <message>
        <source>Save Assistant attachment</source>
        <translation>Enregistrer la pièce jointe de l’Assistant</translation>
    </message>
    <message>
        <source>Choose an Assistant attachment</source>
        <translation>Choisir une pièce jointe pour l&apos;Assistant</translation>
    </message>
    <message>
        <source>Supported files (*.jpg *.jpeg *.png *.webp *.heic *.heif *.mp4 *.mov *.pdf *.txt *.csv *.wav *.mp3)</source>
        <translation>Fichiers pris en charge (*.jpg *.jpeg *.png *.webp *.heic *.heif *.mp4 *.mov *.pdf *.txt *.csv *.wav *.mp3)</translation>
    </message>
</context>
<context>
    <name>ParticipantListPanel</name>
    <message>
        <source>conference_participants_list_title</source>
        <extracomment>&quot;Participants (%1)&quot;</extracomment>
        <translation>Participants (%1)</translation>
    </message>
    <message numerus="yes">
        <source>group_call_participant_selected</source>
        <extracomment>&quot;%n selected participant(s)&quot;</extracomment>
        <translation>
            <numerusform>%n participant sélectionné</numerusform>
            <numerusform>%n participants sélectionnés</numerusform>
        </translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_title</source>
        <extracomment>&quot;Add participants&quot;</extracomment>
        <translation>Ajouter des participants</translation>
    </message>
    <message>
        <source>conference_share_link_title</source>
        <extracomment>&quot;Share meeting link&quot;</extracomment>
        <translation>Partager le lien de la réunion</translation>
    </message>
</context>
<context>
    <name>ParticipantListView</name>
    <message>
        <source>meeting_participant_is_admin_label</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>meeting_add_participants_title</source>
        <translation>Ajouter des participants</translation>
    </message>
</context>
<context>
    <name>PhoneNumberInput</name>
    <message>
        <source>prefix_phone_number_accessible_name</source>
        <translation>%1, indicatif</translation>
    </message>
    <message>
        <source>number_phone_number_accessible_name</source>
        <translation>%1, numéro</translation>
    </message>
</context>
<context>
    <name>PopupButton</name>
    <message>
        <source>open_popup_panel_accessible_name</source>
        <translation>Ouvrir la fenêtre %1</translation>
    </message>
    <message>
        <source>close_popup_panel_accessible_name</source>
        <extracomment>&quot;Open %1 popup&quot; / &quot;Close %1 popup&quot;</extracomment>
        <translation>Fermer la fenêtre %1</translation>
    </message>
</context>
<context>
    <name>Presence</name>
    <message>
        <source>contact_presence_reset_status</source>
        <extracomment>&quot;Reset status&quot;</extracomment>
        <translation>Réinitialiser le statut</translation>
    </message>
    <message>
        <source>contact_presence_custom_status</source>
        <extracomment>&quot;Custom status&quot;</extracomment>
        <translation>Statut personnalisé</translation>
    </message>
    <message>
        <source>contact_presence_button_set_custom_status</source>
        <extracomment>&quot;Set&quot;</extracomment>
        <translation>Définir</translation>
    </message>
    <message>
        <source>contact_presence_button_edit_custom_status</source>
        <extracomment>&quot;Edit&quot;</extracomment>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>contact_presence_button_delete_custom_status</source>
        <extracomment>&quot;Delete&quot;</extracomment>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>PresenceNoteLayout</name>
    <message>
        <source>contact_presence_note_title</source>
        <extracomment>&quot;Custom message&quot;</extracomment>
        <translation>Message personnalisé</translation>
    </message>
</context>
<context>
    <name>PresenceSetCustomStatus</name>
    <message>
        <source>contact_presence_button_set_custom_status_title</source>
        <extracomment>&quot;Set a custom status message&quot;</extracomment>
        <translation>Définir un message de statut personnalisé</translation>
    </message>
    <message>
        <source>contact_presence_button_save_custom_status</source>
        <extracomment>&quot;Save&quot;</extracomment>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>media_encryption_none</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>media_encryption_srtp</source>
        <translation>SRTP</translation>
    </message>
    <message>
        <source>media_encryption_post_quantum</source>
        <translation>ZRTP post-quantique</translation>
    </message>
    <message>
        <source>media_encryption_dtls</source>
        <translation>DTLS</translation>
    </message>
    <message>
        <source>message_state_idle</source>
        <translation>inactif</translation>
    </message>
    <message>
        <source>message_state_in_progress</source>
        <translation>envoi en cours</translation>
    </message>
    <message>
        <source>message_state_delivered</source>
        <translation>envoyé</translation>
    </message>
    <message>
        <source>message_state_not_delivered</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>message_state_file_transfer_error</source>
        <translation>impossible de récupérer le fichier depuis le serveur</translation>
    </message>
    <message>
        <source>message_state_file_transfer_done</source>
        <translation>le transfert de fichier s&apos;est terminé avec succès</translation>
    </message>
    <message>
        <source>message_state_delivered_to_user</source>
        <translation>reçu</translation>
    </message>
    <message>
        <source>message_state_displayed</source>
        <translation>lu</translation>
    </message>
    <message>
        <source>message_state_file_transfer__in_progress</source>
        <translation>transfert de fichier en cours</translation>
    </message>
    <message>
        <source>message_state_pending_delivery</source>
        <translation>en attente d&apos;envoi</translation>
    </message>
    <message>
        <source>message_state_file_transfer_cancelling</source>
        <translation>transfert de fichier annulé</translation>
    </message>
    <message>
        <source>conference_layout_grid</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>conference_layout_active_speaker</source>
        <translation>Intervenant actif</translation>
    </message>
    <message>
        <source>conference_layout_audio_only</source>
        <translation>Audio uniquement</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>Sortant</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>Entrant</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>record_export_error_message</source>
        <translation>L&apos;enregistrement n&apos;a pas pu être exporté.</translation>
    </message>
    <message>
        <source>record_delete_confirmation_message</source>
        <translation>Supprimer cet enregistrement ?</translation>
    </message>
    <message>
        <source>record_list_title</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>record_list_search_hint</source>
        <translation>Rechercher un enregistrement</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <translation>Aucun résultat…</translation>
    </message>
    <message>
        <source>record_list_empty</source>
        <translation>Aucun enregistrement</translation>
    </message>
    <message>
        <source>back_previous_menu_accessible_name</source>
        <translation>Retour au menu précédent</translation>
    </message>
    <message>
        <source>record_export_accessible_name</source>
        <translation>Exporter les enregistrements</translation>
    </message>
    <message>
        <source>record_delete_accessible_name</source>
        <translation>Supprimer cet enregistrement</translation>
    </message>
</context>
<context>
    <name>RegisterCheckingPage</name>
    <message>
        <source>email</source>
        <extracomment>&quot;email&quot; / &quot;phone number&quot;</extracomment>
        <translation>adresse e-mail</translation>
    </message>
    <message>
        <source>phone_number</source>
        <translation>numéro de téléphone</translation>
    </message>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>confirm_register_title</source>
        <extracomment>&quot;Register | Confirm your %1&quot;</extracomment>
        <translation>Inscription | Confirmez votre %1</translation>
    </message>
    <message>
        <source>assistant_account_creation_confirmation_explanation</source>
        <extracomment>&quot;We have sent you a verification code to your %1 %2&lt;br&gt;Please enter it below&quot;</extracomment>
        <translation>Nous avons envoyé un code de vérification à votre %1 %2&lt;br&gt;Veuillez le saisir ci-dessous</translation>
    </message>
    <message>
        <source>assistant_account_creation_confirmation_did_not_receive_code</source>
        <extracomment>&quot;Didn&apos;t receive the code?&quot;</extracomment>
        <translation>Vous n’avez pas reçu le code&#xa0;?</translation>
    </message>
    <message>
        <source>assistant_account_creation_confirmation_resend_code</source>
        <extracomment>&quot;Resend code&quot;</extracomment>
        <translation>Renvoyer le code</translation>
    </message>
</context>
<context>
    <name>RegisterPage</name>
    <message>
        <source>assistant_account_create_missing_password_error</source>
        <extracomment>&quot;Please enter a password&quot;</extracomment>
        <translation>Veuillez saisir un mot de passe</translation>
    </message>
    <message>
        <source>assistant_account_create_confirm_password_error</source>
        <extracomment>&quot;Passwords do not match&quot;</extracomment>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>assistant_account_create_missing_username_error</source>
        <extracomment>&quot;Please enter a username&quot;</extracomment>
        <translation>Veuillez saisir un nom d’utilisateur</translation>
    </message>
    <message>
        <source>assistant_account_create_missing_number_error</source>
        <extracomment>&quot;Please enter a phone number&quot;</extracomment>
        <translation>Veuillez saisir un numéro de téléphone</translation>
    </message>
    <message>
        <source>assistant_account_create_missing_email_error</source>
        <extracomment>&quot;Please enter an email&quot;</extracomment>
        <translation>Veuillez saisir une adresse e-mail</translation>
    </message>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>assistant_account_register</source>
        <extracomment>&quot;Register&quot;</extracomment>
        <translation>S’inscrire</translation>
    </message>
    <message>
        <source>assistant_already_have_an_account</source>
        <extracomment>&quot;Already have an account ?&quot;</extracomment>
        <translation>Vous avez déjà un compte&#xa0;?</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <extracomment>&quot;Connection&quot;</extracomment>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>assistant_account_register_with_phone_number</source>
        <extracomment>&quot;Register with a phone number&quot; / &quot;Register with email&quot;</extracomment>
        <translation>S’inscrire avec un numéro de téléphone</translation>
    </message>
    <message>
        <source>assistant_account_register_with_email</source>
        <translation>S’inscrire par e-mail</translation>
    </message>
    <message>
        <source>username</source>
        <extracomment>&quot;Username&quot;</extracomment>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>mandatory_field_accessible_name</source>
        <extracomment>&quot;%1 mandatory&quot;</extracomment>
        <translation>%1 obligatoire</translation>
    </message>
    <message>
        <source>domain</source>
        <extracomment>&quot;Domain&quot;</extracomment>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>phone_number</source>
        <extracomment>&quot;Phone number&quot;</extracomment>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>email</source>
        <extracomment>&quot;Email&quot;</extracomment>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>&quot;Password&quot;</extracomment>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>assistant_account_register_password_confirmation</source>
        <extracomment>&quot;Password confirmation&quot;</extracomment>
        <translation>Confirmation du mot de passe</translation>
    </message>
    <message>
        <source>assistant_dialog_cgu_and_privacy_policy_message</source>
        <extracomment>&quot;I accept the %1 and the %2&quot;</extracomment>
        <translation>J’accepte les %1 et la %2</translation>
    </message>
    <message>
        <source>assistant_dialog_general_terms_label</source>
        <extracomment>&quot;terms of use&quot;</extracomment>
        <translation>conditions d’utilisation</translation>
    </message>
    <message>
        <source>assistant_dialog_privacy_policy_label</source>
        <extracomment>&quot;privacy policy&quot;</extracomment>
        <translation>politique de confidentialité</translation>
    </message>
    <message>
        <source>assistant_account_create</source>
        <extracomment>&quot;Create&quot;</extracomment>
        <translation>Créer</translation>
    </message>
    <message>
        <source>phone_number_validation_not_available_title</source>
        <extracomment>&quot;Phone number validation not available&quot;</extracomment>
        <translation>Validation par téléphone indisponible</translation>
    </message>
    <message>
        <source>phone_number_validation_not_available_text</source>
        <extracomment>&quot;Phone number validation is not available, please use email account creation process&quot;</extracomment>
        <translation>La validation par numéro de téléphone n’est pas disponible, veuillez créer votre compte avec une adresse e-mail</translation>
    </message>
    <message>
        <source>register_with_email_button</source>
        <extracomment>&quot;Register with an email&quot;</extracomment>
        <translation>S’inscrire avec une adresse e-mail</translation>
    </message>
    <message>
        <source>assistant_register_unknown_country_code_error</source>
        <translation>Aucun plan de numérotation n’est connu pour l’indicatif pays %1.</translation>
    </message>
</context>
<context>
    <name>RingtoneSetting</name>
    <message>
        <source>Unable to preview this audio. Check your speakers or choose another WAV or MKV file.</source>
        <translation>Impossible d’écouter ce fichier audio. Vérifiez vos haut-parleurs ou choisissez un autre fichier WAV ou MKV.</translation>
    </message>
    <message>
        <source>Choose ringtone audio</source>
        <translation>Choisir l’audio de la sonnerie</translation>
    </message>
    <message>
        <source>Audio files (*.wav *.mkv)</source>
        <translation>Fichiers audio (*.wav *.mkv)</translation>
    </message>
    <message>
        <source>WAV audio (*.wav)</source>
        <translation>Audio WAV (*.wav)</translation>
    </message>
    <message>
        <source>MKV audio (*.mkv)</source>
        <translation>Audio MKV (*.mkv)</translation>
    </message>
    <message>
        <source>Choose audio</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <source>Current ringtone</source>
        <translation>Sonnerie actuelle</translation>
    </message>
    <message>
        <source>Playing preview…</source>
        <translation>Écoute en cours…</translation>
    </message>
    <message>
        <source>%1 available ringtones</source>
        <translation>%1 sonneries disponibles</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Stop ringtone preview</source>
        <translation>Arrêter l’écoute de la sonnerie</translation>
    </message>
    <message>
        <source>Play ringtone preview</source>
        <translation>Écouter la sonnerie</translation>
    </message>
    <message>
        <source>Choose ringtone audio file</source>
        <translation>Choisir le fichier audio de la sonnerie</translation>
    </message>
    <message>
        <source>Ringtone selected. Select Save to use it for incoming calls.</source>
        <translation>Sonnerie choisie. Enregistrez pour l’utiliser pour les appels entrants.</translation>
    </message>
    <message>
        <source>Pick a ringtone or choose your own WAV / MKV file (up to 20 MB). Preview, then Save.</source>
        <translation>Choisissez une sonnerie ou votre propre fichier WAV / MKV (20 Mo maximum). Écoutez-la, puis enregistrez.</translation>
    </message>
</context>
<context>
    <name>SIPLoginPage</name>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>assistant_login_third_party_sip_account_title</source>
        <extracomment>&quot;Third-party SIP account&quot;</extracomment>
        <translation>Compte SIP tiers</translation>
    </message>
    <message>
        <source>assistant_no_account_yet</source>
        <extracomment>&quot;No account yet ?&quot;</extracomment>
        <translation>Pas encore de compte&#xa0;?</translation>
    </message>
    <message>
        <source>assistant_account_register</source>
        <extracomment>&quot;Register&quot;</extracomment>
        <translation>S’inscrire</translation>
    </message>
    <message>
        <source>assistant_third_party_sip_account_notice</source>
        <extracomment>&quot;Some features such as group chats, video conferencing, etc. require a %1 account.

These features will be hidden if you use a third-party SIP account.

To enable them, please contact your provider.&quot;</extracomment>
        <translation>Certaines fonctionnalités, comme les conversations de groupe ou la visioconférence, nécessitent un compte %1.

Elles seront masquées si vous utilisez un compte SIP tiers.

Pour les activer, contactez votre fournisseur.</translation>
    </message>
    <message>
        <source>assistant_third_party_sip_account_create_kestrova_account</source>
        <extracomment>&quot;Create a kestrova account&quot;</extracomment>
        <translation>Créer un compte kestrova</translation>
    </message>
    <message>
        <source>assistant_third_party_sip_account_warning_ok</source>
        <extracomment>&quot;I understand&quot;</extracomment>
        <translation>J’ai compris</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_username</source>
        <extracomment>&quot;Please enter a username&quot;</extracomment>
        <translation>Veuillez saisir un nom d’utilisateur</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_password</source>
        <extracomment>&quot;Please enter a password&quot;</extracomment>
        <translation>Veuillez saisir un mot de passe</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_domain</source>
        <extracomment>&quot;Please enter a domain&quot;</extracomment>
        <translation>Veuillez saisir un domaine</translation>
    </message>
    <message>
        <source>username</source>
        <extracomment>&quot;Username&quot;</extracomment>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>mandatory_field_accessible_name</source>
        <extracomment>&quot;%1 mandatory&quot;</extracomment>
        <translation>%1 obligatoire</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>&quot;Password&quot;</extracomment>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>sip_address_domain</source>
        <extracomment>&quot;Domain&quot;</extracomment>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>sip_address_domain_tooltip</source>
        <extracomment>&quot;SIP identity domain (e.g: %1)&quot;</extracomment>
        <translation>Domaine de l’identité SIP (par ex.&#xa0;: %1)</translation>
    </message>
    <message>
        <source>sip_address_display_name</source>
        <extracomment>&quot;Display name&quot;</extracomment>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>transport</source>
        <extracomment>&quot;Transport&quot;</extracomment>
        <translation>Transport</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <extracomment>&quot;Connection&quot;</extracomment>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>login_advanced_parameters_label</source>
        <extracomment>&quot;Advanced parameters&quot;</extracomment>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>login_id</source>
        <extracomment>&quot;Authentication ID (if different)&quot;</extracomment>
        <translation>Identifiant d’authentification (s’il est différent)</translation>
    </message>
    <message>
        <source>login_registrar_uri</source>
        <extracomment>&quot;Registrar URI&quot;</extracomment>
        <translation>URI du registrar</translation>
    </message>
    <message>
        <source>login_proxy_server_url</source>
        <extracomment>&quot;Outbound SIP Proxy URI&quot;</extracomment>
        <translation>URI du proxy SIP sortant</translation>
    </message>
    <message>
        <source>login_proxy_server_url_tooltip</source>
        <extracomment>&quot;If this field is filled, the outbound proxy will be enabled automatically. Leave it empty to disable it.&quot;</extracomment>
        <translation>Si ce champ est rempli, le proxy sortant est activé automatiquement. Laissez-le vide pour le désactiver.</translation>
    </message>
</context>
<context>
    <name>ScreencastSettings</name>
    <message>
        <source>screencast_settings_choose_window_text</source>
        <translation>Choisissez l’écran ou la fenêtre que vous souhaitez partager avec les autres participants.</translation>
    </message>
    <message>
        <source>screencast_settings_all_screen_label</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>screencast_settings_one_window_label</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>screencast_settings_screen</source>
        <translation>Écran %1</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>share</source>
        <translation>Partager</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>search_bar_accessible_name</source>
        <translation>Barre de recherche&#xa0;: %1</translation>
    </message>
    <message>
        <source>open_dialer_acccessibility_label</source>
        <translation>Ouvrir le clavier</translation>
    </message>
    <message>
        <source>clear_text_input_acccessibility_label</source>
        <translation>Effacer la saisie</translation>
    </message>
</context>
<context>
    <name>SecurityModePage</name>
    <message>
        <source>manage_account_choose_mode_title</source>
        <extracomment>&quot;Choose your mode&quot;</extracomment>
        <translation>Choisissez votre mode</translation>
    </message>
    <message>
        <source>manage_account_choose_mode_message</source>
        <extracomment>&quot;You can change the mode later.&quot;</extracomment>
        <translation>Vous pourrez changer de mode plus tard.</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_default_title</source>
        <extracomment>&quot;End to end encryption&quot;</extracomment>
        <translation>Chiffrement de bout en bout</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_default_summary</source>
        <extracomment>&quot;This mode guarantees the confidentiality of all your communications. Our end-to-end encryption technology ensures maximum security for all your communications.&quot;</extracomment>
        <translation>Ce mode garantit la confidentialité de toutes vos communications. Notre technologie de chiffrement de bout en bout leur assure une sécurité maximale.</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_interoperable_title</source>
        <extracomment>&quot;Interoperable&quot;</extracomment>
        <translation>Interopérable</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_interoperable_summary</source>
        <extracomment>&quot;This mode allows you to benefit from all the features of Tovik7, while remaining interoperable with any other SIP service.&quot;</extracomment>
        <translation>Ce mode vous permet de profiter de toutes les fonctionnalités de Tovik7 tout en restant interopérable avec n’importe quel autre service SIP.</translation>
    </message>
    <message>
        <source>dialog_continue</source>
        <extracomment>&quot;Continue&quot;</extracomment>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>SecuritySettingsLayout</name>
    <message>
        <source>settings_security_enable_vfs_title</source>
        <extracomment>&quot;Encrypt all files&quot;</extracomment>
        <translation>Chiffrer tous les fichiers</translation>
    </message>
    <message>
        <source>settings_security_enable_vfs_subtitle</source>
        <extracomment>&quot;Warning: once enabled it can&apos;t be disabled!&quot;</extracomment>
        <translation>Attention : une fois activé, cela ne peut plus être désactivé !</translation>
    </message>
</context>
<context>
    <name>SelectedChatView</name>
    <message>
        <source>chat_view_group_call_toast_message</source>
        <extracomment>&quot;Start a group call ?&quot;</extracomment>
        <translation>Démarrer un appel de groupe ?</translation>
    </message>
    <message>
        <source>shared_medias_title</source>
        <extracomment>&quot;Shared medias&quot;</extracomment>
        <translation>Médias partagés</translation>
    </message>
    <message>
        <source>shared_documents_title</source>
        <extracomment>&quot;Shared documents&quot;</extracomment>
        <translation>Documents partagés</translation>
    </message>
    <message>
        <source>forward_to_title</source>
        <extracomment>&quot;Forward to…&quot;</extracomment>
        <translation>Transférer à…</translation>
    </message>
    <message>
        <source>conversations_title</source>
        <extracomment>&quot;Conversations&quot;</extracomment>
        <translation>Conversations</translation>
    </message>
</context>
<context>
    <name>SelectedFilesArea</name>
    <message>
        <source>reply_to_label</source>
        <extracomment>&quot;Reply to %1&quot; / &quot;Message beeing edited&quot;</extracomment>
        <translation>Répondre à %1</translation>
    </message>
    <message>
        <source>conversation_editing_message_title</source>
        <translation>Message en cours de modification</translation>
    </message>
</context>
<context>
    <name>SettingsCore</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The selected ringtone is unavailable. Choose another audio file before saving.</source>
        <translation>La sonnerie choisie n’est pas disponible. Choisissez un autre fichier audio avant d’enregistrer.</translation>
    </message>
    <message>
        <source>Could not save settings. Check the storage location and try again.</source>
        <translation>Impossible d’enregistrer les paramètres. Vérifiez l’emplacement de stockage et réessayez.</translation>
    </message>
</context>
<context>
    <name>SettingsMenuItem</name>
    <message>
        <source>setting_tab_accessible_name</source>
        <extracomment>&quot;%1 settings&quot;</extracomment>
        <translation>Paramètres %1</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>set_capture_device_error</source>
        <translation>Impossible de définir le périphérique de capture. Aucun périphérique ne correspond à l’identifiant&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>settings_title</source>
        <extracomment>&quot;Settings&quot;</extracomment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>settings_calls_title</source>
        <extracomment>&quot;Calls&quot;</extracomment>
        <translation>Appels</translation>
    </message>
    <message>
        <source>settings_call_forward</source>
        <extracomment>&quot;Call forward&quot;</extracomment>
        <translation>Renvoi d’appel</translation>
    </message>
    <message>
        <source>settings_conversations_title</source>
        <extracomment>&quot;Conversations&quot;</extracomment>
        <translation>Conversations</translation>
    </message>
    <message>
        <source>settings_contacts_title</source>
        <extracomment>&quot;Contacts&quot;</extracomment>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>settings_meetings_title</source>
        <extracomment>&quot;Meetings&quot;</extracomment>
        <translation>Réunions</translation>
    </message>
    <message>
        <source>settings_network_title</source>
        <extracomment>&quot;Network&quot;</extracomment>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>settings_advanced_title</source>
        <extracomment>&quot;Advanced parameters&quot;</extracomment>
        <translation>Paramètres avancés</translation>
    </message>
</context>
<context>
    <name>SoundPlayerCore</name>
    <message>
        <source>No audio output is available. Check your speakers.</source>
        <translation>Aucune sortie audio n’est disponible. Vérifiez vos haut-parleurs.</translation>
    </message>
</context>
<context>
    <name>SoundPlayerModel</name>
    <message>
        <source>sound_player_open_error</source>
        <translation>Impossible d&apos;ouvrir : `%1`</translation>
    </message>
    <message>
        <source>sound_player_play_error</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>sound_player_pause_error</source>
        <translation>Impossible de mettre en pause</translation>
    </message>
</context>
<context>
    <name>Sticker</name>
    <message>
        <source>call_claimed_name</source>
        <extracomment>&quot;“%1”&quot;: the name a caller gives itself, beside its address</extracomment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>conference_participant_joining_text</source>
        <extracomment>&quot;joining…&quot;</extracomment>
        <translation>arrivée…</translation>
    </message>
    <message>
        <source>conference_participant_paused_text</source>
        <extracomment>&quot;Paused&quot;</extracomment>
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>TextField</name>
    <message>
        <source>hide_accessible_name</source>
        <translation>Masquer %1</translation>
    </message>
    <message>
        <source>show_accessible_name</source>
        <translation>Afficher %1</translation>
    </message>
    <message>
        <source>textfield_custom_button_accessible_name</source>
        <translation>Bouton %1 du champ %2</translation>
    </message>
</context>
<context>
    <name>ToolModel</name>
    <message>
        <source>call_error_uninterpretable_sip_address</source>
        <translation>L’adresse d’appel n’est pas une adresse SIP valide.</translation>
    </message>
    <message>
        <source>group_call_error_no_account</source>
        <translation>Aucun compte par défaut, impossible de créer l’appel de groupe</translation>
    </message>
    <message>
        <source>group_call_error_creation</source>
        <translation>L’appel de groupe n’a pas pu être créé</translation>
    </message>
    <message>
        <source>group_call_error_participants_invite</source>
        <translation>Impossible d’inviter les participants à l’appel de groupe</translation>
    </message>
    <message>
        <source>Dummy subject</source>
        <translation>Sujet factice</translation>
    </message>
    <message>
        <source>unknown_audio_device_name</source>
        <translation>Appareil inconnu</translation>
    </message>
    <message>
        <source>voice_recording_duration</source>
        <translation>Message vocal (%1)</translation>
    </message>
    <message>
        <source>conference_invitation</source>
        <translation>Invitation à une réunion</translation>
    </message>
    <message>
        <source>conference_invitation_updated</source>
        <translation>Modification de réunion</translation>
    </message>
    <message>
        <source>conference_invitation_cancelled</source>
        <translation>Annulation de réunion</translation>
    </message>
    <message>
        <source>conversation_message_content_deleted_by_us_label</source>
        <translation>&lt;i&gt;Vous avez supprimé ce message&lt;/i&gt;</translation>
    </message>
    <message>
        <source>conversation_message_content_deleted_label</source>
        <translation>&lt;i&gt;Ce message a été supprimé&lt;/i&gt;</translation>
    </message>
</context>
<context>
    <name>Tovik7AssistantSettingsLayout</name>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the command</source>
        <translation>Copier la commande</translation>
    </message>
    <message>
        <source>Opus</source>
        <translation>Opus</translation>
    </message>
    <message>
        <source>Sonnet</source>
        <translation>Sonnet</translation>
    </message>
    <message>
        <source>My Claude default</source>
        <translation>Mon réglage Claude par défaut</translation>
    </message>
    <message>
        <source>Whichever is connected</source>
        <translation>Celui qui est connecté</translation>
    </message>
    <message>
        <source>Claude</source>
        <translation>Claude</translation>
    </message>
    <message>
        <source>ChatGPT (Codex)</source>
        <translation>ChatGPT (Codex)</translation>
    </message>
    <message>
        <source>Choose codex</source>
        <translation>Choisir codex</translation>
    </message>
    <message>
        <source>Choose claude</source>
        <translation>Choisir claude</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Use Claude or ChatGPT to answer messages in your assistant chat from this computer, using your existing subscription. When enabled, your AI tool can use the connected business products available to your account.</source>
        <translation>Utilisez Claude ou ChatGPT pour répondre depuis cet ordinateur aux messages de votre discussion avec l’assistant, avec votre abonnement existant. Une fois activé, votre outil d’IA peut utiliser les produits professionnels connectés disponibles pour votre compte.</translation>
    </message>
    <message>
        <source>Answer my assistant chat on this computer</source>
        <translation>Répondre à ma discussion avec l’assistant sur cet ordinateur</translation>
    </message>
    <message>
        <source>Stop these runs</source>
        <translation>Arrêter ces exécutions</translation>
    </message>
    <message>
        <source>Stop this run</source>
        <translation>Arrêter cette exécution</translation>
    </message>
    <message>
        <source>Keep this computer awake while answering is on</source>
        <translation>Garder cet ordinateur éveillé tant que les réponses sont activées</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source> · answering your chat</source>
        <translation> · répond à votre discussion</translation>
    </message>
    <message>
        <source>Find again</source>
        <translation>Rechercher à nouveau</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Masquer les détails</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Install takes you to the install page of %1. Install it, then choose Find again.</source>
        <translation>Installer ouvre la page d’installation de %1. Installez-le, puis choisissez Rechercher à nouveau.</translation>
    </message>
    <message>
        <source>Sign in opens a terminal window and your browser. Sign in with the account that has your %1, then come back here.</source>
        <translation>Se connecter ouvre une fenêtre de terminal et votre navigateur. Connectez-vous avec le compte qui possède votre %1, puis revenez ici.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Claude model %1</source>
        <translation>Modèle Claude %1</translation>
    </message>
    <message>
        <source> at </source>
        <translation> dans </translation>
    </message>
    <message>
        <source>Choose another file…</source>
        <translation>Choisir un autre fichier…</translation>
    </message>
    <message>
        <source>It is installed: choose the file…</source>
        <translation>Il est installé : choisir le fichier…</translation>
    </message>
    <message>
        <source>Find it automatically</source>
        <translation>Le trouver automatiquement</translation>
    </message>
    <message>
        <source>To install from a terminal window with the maker&apos;s own installer:</source>
        <translation>Pour installer depuis une fenêtre de terminal avec l’installateur de l’éditeur :</translation>
    </message>
    <message>
        <source>To sign in from a terminal yourself:</source>
        <translation>Pour vous connecter vous-même depuis un terminal :</translation>
    </message>
    <message>
        <source>Connect the assistant to your workspace once. Use the same account you use in this app.</source>
        <translation>Connectez l’assistant à votre espace de travail une seule fois. Utilisez le même compte que dans cette application.</translation>
    </message>
    <message>
        <source>Connect workspace</source>
        <translation>Connecter l’espace de travail</translation>
    </message>
    <message>
        <source>Answer with</source>
        <translation>Répondre avec</translation>
    </message>
    <message>
        <source>Answer with %1</source>
        <translation>Répondre avec %1</translation>
    </message>
    <message>
        <source>The assistant uses your connected workspace account. Keep this app open and signed in, and your computer awake, to receive replies. Requests sent while it is unavailable stay saved for when it returns. Your AI provider’s subscription limits apply.</source>
        <translation>L’assistant utilise votre compte d’espace de travail connecté. Gardez cette application ouverte et connectée, et votre ordinateur éveillé, pour recevoir des réponses. Les demandes envoyées pendant son indisponibilité restent enregistrées jusqu’à son retour. Les limites de l’abonnement de votre fournisseur d’IA s’appliquent.</translation>
    </message>
</context>
<context>
    <name>Tovik7AttachmentCard</name>
    <message>
        <source>Preview %1</source>
        <translation>Aperçu de %1</translation>
    </message>
    <message>
        <source>attachment</source>
        <translation>pièce jointe</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>Aperçu indisponible</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
</context>
<context>
    <name>Tovik7AttachmentViewer</name>
    <message>
        <source>This media could not be played. Open the file to try your default app.</source>
        <translation>Ce média n’a pas pu être lu. Ouvrez le fichier pour essayer votre application par défaut.</translation>
    </message>
    <message>
        <source>The preview could not be loaded. Open the file to view or download it.</source>
        <translation>L’aperçu n’a pas pu être chargé. Ouvrez le fichier pour le voir ou le télécharger.</translation>
    </message>
    <message>
        <source>Voice &amp; audio</source>
        <translation>Voix et audio</translation>
    </message>
    <message>
        <source>Open this attachment in your default app.</source>
        <translation>Ouvrez cette pièce jointe dans votre application par défaut.</translation>
    </message>
    <message>
        <source>Attachment preview</source>
        <translation>Aperçu de la pièce jointe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>▶ Play</source>
        <translation>▶ Lire</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>Tovik7ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
</context>
<context>
    <name>Tovik7ConversationHeader</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search messages</source>
        <translation>Rechercher dans les messages</translation>
    </message>
    <message>
        <source>Conversation options</source>
        <translation>Options de la conversation</translation>
    </message>
    <message>
        <source>Find in loaded messages</source>
        <translation>Chercher dans les messages chargés</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionné(s)</translation>
    </message>
    <message>
        <source>Forward selected messages</source>
        <translation>Transférer les messages sélectionnés</translation>
    </message>
    <message>
        <source>Delete selected messages</source>
        <translation>Supprimer les messages sélectionnés</translation>
    </message>
    <message>
        <source>Cancel selection</source>
        <translation>Annuler la sélection</translation>
    </message>
</context>
<context>
    <name>Tovik7ConversationMenu</name>
    <message>
        <source>Conversation actions</source>
        <translation>Actions de la conversation</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Réactiver les notifications</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Group details</source>
        <translation>Détails du groupe</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Supprimer pour moi</translation>
    </message>
</context>
<context>
    <name>Tovik7ConversationRow</name>
    <message>
        <source>Select conversation</source>
        <translation>Sélectionner la conversation</translation>
    </message>
</context>
<context>
    <name>Tovik7DiscardSavedDialog</name>
    <message>
        <source>Discard saved message</source>
        <translation>Supprimer le message enregistré</translation>
    </message>
    <message>
        <source>The saved message cannot be sent again. Discard it so that this conversation can send new messages?</source>
        <translation>Le message enregistré ne peut plus être envoyé. Le supprimer pour que cette conversation puisse envoyer de nouveaux messages ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>Tovik7ForwardDialog</name>
    <message>
        <source>Forward to a conversation</source>
        <translation>Transférer vers une conversation</translation>
    </message>
    <message>
        <source>Choose a destination, then review the draft before sending.</source>
        <translation>Choisissez une destination, puis relisez le brouillon avant de l’envoyer.</translation>
    </message>
    <message>
        <source>Find a conversation or phone number</source>
        <translation>Trouver une conversation ou un numéro</translation>
    </message>
    <message>
        <source>Team chat</source>
        <translation>Chat d’équipe</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Use this phone number</source>
        <translation>Utiliser ce numéro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Tovik7GroupDialog</name>
    <message>
        <source>A group needs at least two teammates. You can start a direct chat from the team list.</source>
        <translation>Un groupe nécessite au moins deux collègues. Vous pouvez démarrer une discussion directe depuis la liste de l’équipe.</translation>
    </message>
    <message>
        <source>%1 selected · %2 members including you</source>
        <translation>%1 sélectionné(s) · %2 membres avec vous</translation>
    </message>
    <message>
        <source>Choose at least two teammates. You’re included automatically.</source>
        <translation>Choisissez au moins deux collègues. Vous êtes inclus automatiquement.</translation>
    </message>
    <message>
        <source>New group conversation</source>
        <translation>Nouvelle conversation de groupe</translation>
    </message>
    <message>
        <source>Bring your teammates together.</source>
        <translation>Réunissez vos collègues.</translation>
    </message>
    <message>
        <source>Search teammates</source>
        <translation>Rechercher des collègues</translation>
    </message>
    <message>
        <source>No teammates match your search.</source>
        <translation>Aucun collègue ne correspond à votre recherche.</translation>
    </message>
    <message>
        <source>No teammates are available yet.</source>
        <translation>Aucun collègue n’est encore disponible.</translation>
    </message>
    <message>
        <source>Messaging disconnected. Your selection is kept while we reconnect.</source>
        <translation>Messagerie déconnectée. Votre sélection est conservée pendant la reconnexion.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Creating…</source>
        <translation>Création…</translation>
    </message>
    <message>
        <source>Create group</source>
        <translation>Créer le groupe</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatComposer</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Sending your saved reply…</source>
        <translation>Envoi de votre réponse enregistrée…</translation>
    </message>
    <message>
        <source>Delivery unconfirmed</source>
        <translation>Remise non confirmée</translation>
    </message>
    <message>
        <source>Retry saved reply</source>
        <translation>Renvoyer la réponse enregistrée</translation>
    </message>
    <message>
        <source>Reply to this visitor…</source>
        <translation>Répondre à ce visiteur…</translation>
    </message>
    <message>
        <source>Attach</source>
        <translation>Joindre</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Choose emoji</source>
        <translation>Choisir un emoji</translation>
    </message>
    <message>
        <source>PNG, JPEG, WebP or PDF · up to 5 MB</source>
        <translation>PNG, JPEG, WebP ou PDF · 5 Mo maximum</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatDetails</name>
    <message>
        <source>Visitor details</source>
        <translation>Détails du visiteur</translation>
    </message>
    <message>
        <source>Location is approximate. VPNs and mobile networks can show a different city.</source>
        <translation>La position est approximative. Un VPN ou un réseau mobile peut indiquer une autre ville.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatHeader</name>
    <message>
        <source>Unassigned</source>
        <translation>Non attribuée</translation>
    </message>
    <message>
        <source>Outside website hours</source>
        <translation>En dehors des horaires du site</translation>
    </message>
    <message>
        <source>Team available</source>
        <translation>Équipe disponible</translation>
    </message>
    <message>
        <source>Team away</source>
        <translation>Équipe absente</translation>
    </message>
    <message>
        <source>Back to Live Chat</source>
        <translation>Retour au Live Chat</translation>
    </message>
    <message>
        <source>Website visitor</source>
        <translation>Visiteur du site</translation>
    </message>
    <message>
        <source>Live Chat · %1</source>
        <translation>Live Chat · %1</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Unmute notifications</source>
        <translation>Réactiver les notifications</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Couper les notifications</translation>
    </message>
    <message>
        <source>Refresh conversation</source>
        <translation>Actualiser la conversation</translation>
    </message>
    <message>
        <source>Delete conversation for me</source>
        <translation>Supprimer la conversation pour moi</translation>
    </message>
    <message>
        <source>Reopen conversation</source>
        <translation>Rouvrir la conversation</translation>
    </message>
    <message>
        <source>Resolve conversation</source>
        <translation>Résoudre la conversation</translation>
    </message>
    <message>
        <source>Assigned to</source>
        <translation>Attribuée à</translation>
    </message>
    <message>
        <source>Transfer conversation</source>
        <translation>Transférer la conversation</translation>
    </message>
    <message>
        <source>Visitor details</source>
        <translation>Détails du visiteur</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>Résolue</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatMessage</name>
    <message>
        <source>Private note</source>
        <translation>Note privée</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Open image %1</source>
        <translation>Ouvrir l&apos;image %1</translation>
    </message>
    <message>
        <source>Loading image…</source>
        <translation>Chargement de l&apos;image…</translation>
    </message>
    <message>
        <source>Open document</source>
        <translation>Ouvrir le document</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Visiteur</translation>
    </message>
    <message>
        <source>IP %1</source>
        <translation>IP %1</translation>
    </message>
    <message>
        <source>Entry page: %1</source>
        <translation>Page d&apos;entrée : %1</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copier le message</translation>
    </message>
    <message>
        <source>Private note · %1</source>
        <translation>Note privée · %1</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatPage</name>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Live Chat</source>
        <translation>Live Chat</translation>
    </message>
    <message>
        <source>Live Chat preferences</source>
        <translation>Préférences du Live Chat</translation>
    </message>
    <message>
        <source>Conversations from your websites</source>
        <translation>Conversations de vos sites web</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>Disponible sur cet appareil</translation>
    </message>
    <message>
        <source>Away on this device</source>
        <translation>Absent sur cet appareil</translation>
    </message>
    <message>
        <source>Go available</source>
        <translation>Se rendre disponible</translation>
    </message>
    <message>
        <source>Set away</source>
        <translation>Passer absent</translation>
    </message>
    <message>
        <source>Find a visitor or message</source>
        <translation>Trouver un visiteur ou un message</translation>
    </message>
    <message>
        <source>All websites</source>
        <translation>Tous les sites web</translation>
    </message>
    <message>
        <source>All conversations</source>
        <translation>Toutes les conversations</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvertes</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>Résolues</translation>
    </message>
    <message>
        <source>Assigned to me</source>
        <translation>Attribuées à moi</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Non lues</translation>
    </message>
    <message>
        <source>Load older conversations</source>
        <translation>Charger des conversations plus anciennes</translation>
    </message>
    <message>
        <source>Loading conversations…</source>
        <translation>Chargement des conversations…</translation>
    </message>
    <message>
        <source>No conversations match these filters.</source>
        <translation>Aucune conversation ne correspond à ces filtres.</translation>
    </message>
    <message>
        <source>No websites are connected to this account.</source>
        <translation>Aucun site web n&apos;est relié à ce compte.</translation>
    </message>
    <message>
        <source>Live Chat is unavailable. Use Refresh to try again.</source>
        <translation>Le Live Chat n&apos;est pas disponible. Utilisez Actualiser pour réessayer.</translation>
    </message>
    <message>
        <source>Welcome your website visitors.</source>
        <translation>Accueillez les visiteurs de vos sites.</translation>
    </message>
    <message>
        <source>Choose a conversation to reply, share a file or see visitor details.</source>
        <translation>Choisissez une conversation pour répondre, partager un fichier ou voir les détails du visiteur.</translation>
    </message>
    <message>
        <source>Load older messages</source>
        <translation>Charger des messages plus anciens</translation>
    </message>
    <message>
        <source>Visitor is typing…</source>
        <translation>Le visiteur écrit…</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Choose an attachment</source>
        <translation>Choisir une pièce jointe</translation>
    </message>
    <message>
        <source>Images and PDF (*.png *.jpg *.jpeg *.webp *.pdf)</source>
        <translation>Images et PDF (*.png *.jpg *.jpeg *.webp *.pdf)</translation>
    </message>
    <message>
        <source>Save attachment</source>
        <translation>Enregistrer la pièce jointe</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatPreferences</name>
    <message>
        <source>Live Chat notifications</source>
        <translation>Notifications du Live Chat</translation>
    </message>
    <message>
        <source>Choose a website to manage your notification preferences.</source>
        <translation>Choisissez un site web pour gérer vos préférences de notification.</translation>
    </message>
    <message>
        <source>Desktop and mobile notifications</source>
        <translation>Notifications sur ordinateur et mobile</translation>
    </message>
    <message>
        <source>Email notifications</source>
        <translation>Notifications par e-mail</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatPreview</name>
    <message>
        <source>Copy image</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatThreadRow</name>
    <message>
        <source>Website visitor</source>
        <translation>Visiteur du site</translation>
    </message>
    <message>
        <source>Live Chat</source>
        <translation>Live Chat</translation>
    </message>
    <message>
        <source>Select conversation</source>
        <translation>Sélectionner la conversation</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatTransfer</name>
    <message>
        <source>Transfer conversation</source>
        <translation>Transférer la conversation</translation>
    </message>
    <message>
        <source>Choose a teammate who has access to this website.</source>
        <translation>Choisissez un coéquipier qui a accès à ce site web.</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Non attribuée</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>%1 · No longer available</source>
        <translation>%1 · Plus disponible</translation>
    </message>
    <message>
        <source>%1 is no longer available for this website. Choose another teammate.</source>
        <translation>%1 n’est plus disponible pour ce site web. Choisissez un autre membre de l’équipe.</translation>
    </message>
</context>
<context>
    <name>Tovik7LoginPage</name>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Verify and sign in</source>
        <translation>Vérifier et se connecter</translation>
    </message>
    <message>
        <source>Send code in %1s</source>
        <translation>Envoyer le code dans %1 s</translation>
    </message>
    <message>
        <source>Send login code</source>
        <translation>Envoyer un code de connexion</translation>
    </message>
    <message>
        <source>Your team.
One connection.</source>
        <translation>Votre équipe.
Une seule connexion.</translation>
    </message>
    <message>
        <source>Calls, team conversations and business text messages, together on your desktop.</source>
        <translation>Appels, conversations d’équipe et SMS professionnels, réunis sur votre ordinateur.</translation>
    </message>
    <message>
        <source>ORVELLE FOR LINUX</source>
        <translation>ORVELLE POUR LINUX</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>Consultez vos e-mails</translation>
    </message>
    <message>
        <source>Welcome to Orvelle</source>
        <translation>Bienvenue sur Orvelle</translation>
    </message>
    <message>
        <source>Enter the six-digit code sent to %1.</source>
        <translation>Saisissez le code à six chiffres envoyé à %1.</translation>
    </message>
    <message>
        <source>Sign in with your business phone account.</source>
        <translation>Connectez-vous avec votre compte de téléphonie professionnelle.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Email code</source>
        <translation>Code par e-mail</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Orvelle email address</source>
        <translation>Adresse e-mail Orvelle</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Saisissez votre mot de passe</translation>
    </message>
    <message>
        <source>Orvelle password</source>
        <translation>Mot de passe Orvelle</translation>
    </message>
    <message>
        <source>Login code</source>
        <translation>Code de connexion</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Code à 6 chiffres</translation>
    </message>
    <message>
        <source>Six-digit email login code</source>
        <translation>Code de connexion à six chiffres reçu par e-mail</translation>
    </message>
    <message>
        <source>Change email</source>
        <translation>Changer d’adresse</translation>
    </message>
    <message>
        <source>Resend in %1s</source>
        <translation>Renvoyer dans %1 s</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>Renvoyer le code</translation>
    </message>
    <message>
        <source>Keep me signed in on this computer</source>
        <translation>Rester connecté sur cet ordinateur</translation>
    </message>
    <message>
        <source>Use password instead</source>
        <translation>Utiliser plutôt le mot de passe</translation>
    </message>
    <message>
        <source>Your phone extension is set up automatically.</source>
        <translation>Votre poste téléphonique est configuré automatiquement.</translation>
    </message>
</context>
<context>
    <name>Tovik7MembersDialog</name>
    <message>
        <source>Group details</source>
        <translation>Détails du groupe</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membres</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Save members</source>
        <translation>Enregistrer les membres</translation>
    </message>
</context>
<context>
    <name>Tovik7MessagingComposer</name>
    <message>
        <source>Saved message awaiting confirmation</source>
        <translation>Message enregistré en attente de confirmation</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>Retry saved message</source>
        <translation>Renvoyer le message enregistré</translation>
    </message>
    <message>
        <source>A saved message of this conversation can no longer be sent.</source>
        <translation>Un message enregistré de cette conversation ne peut plus être envoyé.</translation>
    </message>
    <message>
        <source>Discard saved message</source>
        <translation>Supprimer le message enregistré</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Replying to: </source>
        <translation>Réponse à : </translation>
    </message>
    <message>
        <source> forwarded attachments</source>
        <translation> pièces jointes transférées</translation>
    </message>
    <message>
        <source>Cancel reply or forwarded attachments</source>
        <translation>Annuler la réponse ou les pièces jointes transférées</translation>
    </message>
    <message>
        <source>Write a text message…</source>
        <translation>Écrire un SMS…</translation>
    </message>
    <message>
        <source>Write to your team…</source>
        <translation>Écrire à votre équipe…</translation>
    </message>
    <message>
        <source>Choose emoji</source>
        <translation>Choisir un emoji</translation>
    </message>
    <message>
        <source>Attach</source>
        <translation>Joindre</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Enter to send · Shift+Enter for new line</source>
        <translation>Entrée pour envoyer · Maj+Entrée pour une nouvelle ligne</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>Tovik7MessagingDirectory</name>
    <message>
        <source>Text messages</source>
        <translation>Messages texte</translation>
    </message>
    <message>
        <source>Team chat</source>
        <translation>Chat d’équipe</translation>
    </message>
    <message>
        <source>Your business conversations</source>
        <translation>Vos conversations professionnelles</translation>
    </message>
    <message>
        <source>Stay connected with your team</source>
        <translation>Restez en contact avec votre équipe</translation>
    </message>
    <message>
        <source>Search or enter a phone number</source>
        <translation>Rechercher ou saisir un numéro</translation>
    </message>
    <message>
        <source>Find a conversation or teammate</source>
        <translation>Trouver une conversation ou un collègue</translation>
    </message>
    <message>
        <source>+ New text message</source>
        <translation>+ Nouveau message texte</translation>
    </message>
    <message>
        <source>+ New group conversation</source>
        <translation>+ Nouvelle conversation de groupe</translation>
    </message>
    <message>
        <source>Connecting to messaging…</source>
        <translation>Connexion à la messagerie…</translation>
    </message>
    <message>
        <source>TEAM MEMBERS · %1</source>
        <translation>MEMBRES DE L’ÉQUIPE · %1</translation>
    </message>
    <message>
        <source>No text conversations yet.</source>
        <translation>Aucune conversation texte pour l’instant.</translation>
    </message>
    <message>
        <source>Choose a teammate to start chatting.</source>
        <translation>Choisissez un collègue pour commencer à discuter.</translation>
    </message>
</context>
<context>
    <name>Tovik7MessagingPage</name>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>Select messages with no more than five attachments.</source>
        <translation>Sélectionnez des messages comportant au plus cinq pièces jointes.</translation>
    </message>
    <message>
        <source>This conversation already has attachments in its draft. Remove some before forwarding.</source>
        <translation>Le brouillon de cette conversation contient déjà des pièces jointes. Retirez-en avant de transférer.</translation>
    </message>
    <message>
        <source>Loading your saved history…</source>
        <translation>Chargement de votre historique enregistré…</translation>
    </message>
    <message>
        <source>Send from</source>
        <translation>Envoyer depuis</translation>
    </message>
    <message>
        <source>No SMS sending number is assigned to this account.</source>
        <translation>Aucun numéro d’envoi de SMS n’est attribué à ce compte.</translation>
    </message>
    <message>
        <source>Attach files · Up to 5 files, 20 MB each</source>
        <translation>Joindre des fichiers · Jusqu&apos;à 5 fichiers de 20 Mo chacun</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Supprimer pour moi</translation>
    </message>
    <message>
        <source>Delete conversation for me?</source>
        <translation>Supprimer la conversation pour moi ?</translation>
    </message>
    <message>
        <source>This clears the current conversation from your saved history. Other participants keep their messages. New messages can bring the conversation back.</source>
        <translation>La conversation est retirée de votre historique enregistré. Les autres participants gardent leurs messages. De nouveaux messages peuvent la faire réapparaître.</translation>
    </message>
    <message>
        <source>Delete for me?</source>
        <translation>Supprimer pour moi ?</translation>
    </message>
    <message>
        <source>These messages will be hidden from your saved history. Other participants keep their copies.</source>
        <translation>Ces messages seront masqués dans votre historique enregistré. Les autres participants gardent leurs copies.</translation>
    </message>
    <message>
        <source>Save attachment</source>
        <translation>Enregistrer la pièce jointe</translation>
    </message>
</context>
<context>
    <name>Tovik7MessagingWelcome</name>
    <message>
        <source>Business texting, connected.</source>
        <translation>Vos SMS professionnels, connectés.</translation>
    </message>
    <message>
        <source>A place for your team.</source>
        <translation>Un espace pour votre équipe.</translation>
    </message>
    <message>
        <source>Choose a conversation or start a new text message.</source>
        <translation>Choisissez une conversation ou commencez un nouveau SMS.</translation>
    </message>
    <message>
        <source>Choose a conversation or connect with a teammate.</source>
        <translation>Choisissez une conversation ou contactez un collègue.</translation>
    </message>
</context>
<context>
    <name>Tovik7NewSmsDialog</name>
    <message>
        <source>New text message</source>
        <translation>Nouveau message texte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Who would you like to text?</source>
        <translation>À qui voulez-vous écrire ?</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>New text recipient</source>
        <translation>Destinataire du nouveau message</translation>
    </message>
    <message>
        <source>Open conversation</source>
        <translation>Ouvrir la conversation</translation>
    </message>
</context>
<context>
    <name>Tovik7SaveAsDialog</name>
    <message>
        <source>A file named “%1” already exists in this folder. Replacing it overwrites its contents.</source>
        <translation>Un fichier nommé « %1 » existe déjà dans ce dossier. Le remplacer écrase son contenu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>Tovik7Service</name>
    <message>
        <source>tovik7_line_is_own_account</source>
        <translation>Votre ligne téléphonique %1 est un compte que vous avez ajouté vous-même : Orvelle l&apos;a laissé tel quel et n&apos;a pas configuré la ligne Tovik7. Supprimez ce compte dans les paramètres pour utiliser la ligne.</translation>
    </message>
    <message>
        <source>tovik7_line_outside_domain</source>
        <translation>Tovik7 a donné %1 comme votre ligne téléphonique, qui n&apos;est pas une adresse Tovik7 : la ligne n&apos;a pas été configurée.</translation>
    </message>
    <message>
        <source>tovik7_line_takes_own_credential</source>
        <translation>Tovik7 a donné à votre ligne téléphonique %1 l&apos;identifiant de %2, un compte que vous avez ajouté vous-même : Orvelle a laissé ce compte tel quel et n&apos;a pas configuré la ligne Tovik7.</translation>
    </message>
</context>
<context>
    <name>Tovik7SmsSenderBox</name>
    <message>
        <source>Choose a sending number</source>
        <translation>Choisissez un numéro d’envoi</translation>
    </message>
    <message>
        <source>SMS sending number</source>
        <translation>Numéro d’envoi des SMS</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialAttachment</name>
    <message>
        <source>Open photo</source>
        <translation>Ouvrir la photo</translation>
    </message>
    <message>
        <source>Photo unavailable
Tap to retry</source>
        <translation>Photo indisponible
Touchez pour réessayer</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Lire la vidéo</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>Preview %1</source>
        <translation>Aperçu de %1</translation>
    </message>
    <message>
        <source>attachment</source>
        <translation>pièce jointe</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialComposer</name>
    <message>
        <source>Delivery is unconfirmed. Check before sending again.</source>
        <translation>La remise n’est pas confirmée. Vérifiez avant de renvoyer.</translation>
    </message>
    <message>
        <source>Check delivery</source>
        <translation>Vérifier la remise</translation>
    </message>
    <message>
        <source>Replying to %1</source>
        <translation>Réponse à %1</translation>
    </message>
    <message>
        <source>Cancel reply</source>
        <translation>Annuler la réponse</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Write a message…</source>
        <translation>Écrire un message…</translation>
    </message>
    <message>
        <source>Attach</source>
        <translation>Joindre</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Choose emoji</source>
        <translation>Choisir un emoji</translation>
    </message>
    <message>
        <source>JPG / PNG · 3 MB</source>
        <translation>JPG / PNG · 3 Mo</translation>
    </message>
    <message>
        <source>JPG / PNG / MP4 · 25 MB</source>
        <translation>JPG / PNG / MP4 · 25 Mo</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Supprimer pour moi</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialConversation</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Connected account</source>
        <translation>Compte connecté</translation>
    </message>
    <message>
        <source>Conversation actions</source>
        <translation>Actions de la conversation</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionné(s)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Supprimer pour moi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Every conversation, connected.</source>
        <translation>Toutes vos conversations, réunies.</translation>
    </message>
    <message>
        <source>No %1 account connected.</source>
        <translation>Aucun compte %1 connecté.</translation>
    </message>
    <message>
        <source>Choose a conversation from your social inbox.</source>
        <translation>Choisissez une conversation dans votre boîte sociale.</translation>
    </message>
    <message>
        <source>Connect a %1 account in Tovik7’s web inbox to see conversations here.</source>
        <translation>Connectez un compte %1 dans la boîte web de Tovik7 pour voir ses conversations ici.</translation>
    </message>
    <message>
        <source>Load older messages</source>
        <translation>Charger les messages plus anciens</translation>
    </message>
    <message>
        <source>No saved messages</source>
        <translation>Aucun message enregistré</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Ouvrir l’image</translation>
    </message>
    <message>
        <source>Save image as…</source>
        <translation>Enregistrer l’image sous…</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Réactiver les notifications</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Désactiver les notifications</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Sélectionner des messages</translation>
    </message>
    <message>
        <source>Message actions</source>
        <translation>Actions du message</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialForwardDialog</name>
    <message>
        <source>Forward to a conversation</source>
        <translation>Transférer vers une conversation</translation>
    </message>
    <message>
        <source>Choose a destination. You can review the draft before sending.</source>
        <translation>Choisissez une destination. Vous pourrez relire le brouillon avant l’envoi.</translation>
    </message>
    <message>
        <source>Find a destination</source>
        <translation>Trouver une destination</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Load more destinations</source>
        <translation>Charger plus de destinations</translation>
    </message>
    <message>
        <source>No available conversations match.</source>
        <translation>Aucune conversation disponible ne correspond.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Prepare draft</source>
        <translation>Préparer le brouillon</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialMediaPreview</name>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>▶ Play</source>
        <translation>▶ Lire</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialMessage</name>
    <message>
        <source>Select message</source>
        <translation>Sélectionner le message</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Content unavailable</source>
        <translation>Contenu indisponible</translation>
    </message>
    <message>
        <source>React to message</source>
        <translation>Réagir au message</translation>
    </message>
    <message>
        <source>Message options</source>
        <translation>Options du message</translation>
    </message>
    <message>
        <source>Your reaction</source>
        <translation>Votre réaction</translation>
    </message>
    <message>
        <source>Participant reaction</source>
        <translation>Réaction du participant</translation>
    </message>
    <message>
        <source>Check saved reaction</source>
        <translation>Vérifier la réaction enregistrée</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialPage</name>
    <message>
        <source>Social</source>
        <translation>Réseaux sociaux</translation>
    </message>
    <message>
        <source>Your connected conversations</source>
        <translation>Vos conversations connectées</translation>
    </message>
    <message>
        <source>Find a conversation</source>
        <translation>Rechercher une conversation</translation>
    </message>
    <message>
        <source>Social platform</source>
        <translation>Réseau social</translation>
    </message>
    <message>
        <source>All platforms</source>
        <translation>Toutes les plateformes</translation>
    </message>
    <message>
        <source>Connected account</source>
        <translation>Compte connecté</translation>
    </message>
    <message>
        <source>All accounts</source>
        <translation>Tous les comptes</translation>
    </message>
    <message>
        <source>Select conversation</source>
        <translation>Sélectionner la conversation</translation>
    </message>
    <message>
        <source>Load more conversations</source>
        <translation>Charger plus de conversations</translation>
    </message>
    <message>
        <source>No %1 account connected.</source>
        <translation>Aucun compte %1 connecté.</translation>
    </message>
    <message>
        <source>No conversations match these filters.</source>
        <translation>Aucune conversation ne correspond à ces filtres.</translation>
    </message>
    <message>
        <source>Connect a social account in Tovik7’s web inbox to see conversations here.</source>
        <translation>Connectez un compte de réseau social dans la boîte de réception web de Tovik7 pour voir vos conversations ici.</translation>
    </message>
    <message>
        <source>Choose a photo or video</source>
        <translation>Choisir une photo ou une vidéo</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png)</source>
        <translation>Photos (*.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>Photos and video (*.jpg *.jpeg *.png *.mp4)</source>
        <translation>Photos et vidéos (*.jpg *.jpeg *.png *.mp4)</translation>
    </message>
    <message>
        <source>Save attachment as</source>
        <translation>Enregistrer la pièce jointe sous</translation>
    </message>
    <message>
        <source>Delete for you?</source>
        <translation>Supprimer pour vous ?</translation>
    </message>
    <message>
        <source>These messages will be hidden from your Tovik7 inbox. They will remain visible to the other participant.</source>
        <translation>Ces messages seront masqués de votre boîte Tovik7. Ils resteront visibles pour l’autre participant.</translation>
    </message>
    <message>
        <source>Delete this conversation for you?</source>
        <translation>Supprimer cette conversation pour vous ?</translation>
    </message>
    <message>
        <source>This clears your current conversation history. New messages can bring the conversation back. Nothing is unsent.</source>
        <translation>Cela efface l’historique actuel de la conversation. De nouveaux messages peuvent la faire revenir. Rien n’est retiré chez l’autre participant.</translation>
    </message>
</context>
<context>
    <name>UnreadNotification</name>
    <message>
        <source>unread</source>
        <extracomment>&quot;Unread&quot;</extracomment>
        <translation>Non lus</translation>
    </message>
    <message>
        <source>unread_notification_accessible_name</source>
        <extracomment>&quot;%1 notification badge : %2 unread&quot;</extracomment>
        <translation>Badge de notification %1 : %2 non lus</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>call_zrtp_token_verification_possible_characters</source>
        <translation>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789</translation>
    </message>
    <message>
        <source>today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>duration_tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message numerus="yes">
        <source>duration_number_of_days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>number_of_days</source>
        <translation>
            <numerusform>un jour</numerusform>
            <numerusform>%1 jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>number_of_weeks</source>
        <translation>
            <numerusform>une semaine</numerusform>
            <numerusform>%1 semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>number_of_month</source>
        <translation>
            <numerusform>un mois</numerusform>
            <numerusform>%1 mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>number_of_years</source>
        <translation>
            <numerusform>un an</numerusform>
            <numerusform>%1 ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nSeconds</source>
        <translation>
            <numerusform>%1 seconde</numerusform>
            <numerusform>%1 secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nMinute</source>
        <translation>
            <numerusform>%1 minute</numerusform>
            <numerusform>%1 minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nHour</source>
        <translation>
            <numerusform>%1 heure</numerusform>
            <numerusform>%1 heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nDay</source>
        <translation>
            <numerusform>%1 jour</numerusform>
            <numerusform>%1 jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nWeek</source>
        <translation>
            <numerusform>%1 semaine</numerusform>
            <numerusform>%1 semaines</numerusform>
        </translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>information_popup_chatroom_creation_error_message</source>
        <translation>Impossible de créer la conversation avec %1 !</translation>
    </message>
    <message>
        <source>info_popup_error_title</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>info_popup_forward_message_error</source>
        <translation>Impossible de transférer le message : %1</translation>
    </message>
    <message>
        <source>info_popup_reply_message_error</source>
        <translation>Impossible d&apos;envoyer la réponse : %1</translation>
    </message>
    <message>
        <source>info_popup_edited_message_error</source>
        <translation>Impossible d&apos;envoyer le message modifié : %1</translation>
    </message>
    <message>
        <source>info_popup_send_voice_message_error_message</source>
        <translation>Impossible d&apos;envoyer le message vocal : %1</translation>
    </message>
    <message>
        <source>chat_error</source>
        <translation>Erreur dans la conversation</translation>
    </message>
    <message>
        <source>chat_message_forward_error</source>
        <translation>Impossible de transférer un message invalide</translation>
    </message>
    <message>
        <source>chat_message_reply_error</source>
        <translation>Impossible de répondre à un message invalide</translation>
    </message>
    <message>
        <source>chat_message_edit_error</source>
        <translation>Impossible de modifier un message invalide</translation>
    </message>
    <message>
        <source>recorder_error</source>
        <translation>Erreur de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>info_popup_send_forward_message_error_message</source>
        <translation>Impossible de créer le message transféré</translation>
    </message>
    <message>
        <source>info_popup_send_reply_message_error_message</source>
        <translation>Impossible de créer la réponse</translation>
    </message>
    <message>
        <source>info_popup_send_edited_message_error_message</source>
        <translation>Impossible de créer le message modifié</translation>
    </message>
    <message>
        <source>info_popup_send_voice_message_sending_error_message</source>
        <translation>Impossible de créer le message à partir de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>information_popup_disconnected_account_message</source>
        <translation>Votre compte est déconnecté</translation>
    </message>
    <message>
        <source>information_popup_call_pending_title</source>
        <translation>En attente d’enregistrement</translation>
    </message>
    <message>
        <source>information_popup_call_pending_message</source>
        <translation>L’appel vers %1 démarrera dès que votre compte sera enregistré.</translation>
    </message>
    <message>
        <source>information_popup_call_not_created_message</source>
        <translation>L’appel n’a pas pu être créé</translation>
    </message>
    <message>
        <source>information_popup_group_call_not_created_message</source>
        <translation>L’appel de groupe n’a pas pu être créé</translation>
    </message>
    <message>
        <source>contact_presence_status_available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>contact_presence_status_busy</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <source>contact_presence_status_do_not_disturb</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>contact_presence_status_offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>contact_presence_status_away</source>
        <translation>Inactif / Absent</translation>
    </message>
</context>
<context>
    <name>Voicemail</name>
    <message>
        <source>voicemail_accessible_name</source>
        <extracomment>&quot;Voicemail&quot;</extracomment>
        <translation>Messagerie vocale</translation>
    </message>
</context>
<context>
    <name>WaitingRoom</name>
    <message>
        <source>meeting_waiting_room_title</source>
        <extracomment>&quot;Join :&quot;</extracomment>
        <translation>Rejoindre :</translation>
    </message>
    <message>
        <source>meeting_waiting_room_join</source>
        <extracomment>&quot;Join&quot;</extracomment>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>cancel</source>
        <extracomment>&quot;Cancel&quot;</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>meeting_waiting_room_joining_title</source>
        <extracomment>&quot;Connection to meeting&quot;</extracomment>
        <translation>Connexion à la réunion</translation>
    </message>
    <message>
        <source>meeting_waiting_room_joining_subtitle</source>
        <extracomment>&quot;You will be joining the meeting in a few moments...&quot;</extracomment>
        <translation>Vous allez rejoindre la réunion dans quelques instants...</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>welcome_page_title</source>
        <extracomment>&quot;Welcome&quot;</extracomment>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>welcome_page_subtitle</source>
        <extracomment>&quot;on %1&quot;</extracomment>
        <translation>sur %1</translation>
    </message>
    <message>
        <source>welcome_carousel_skip</source>
        <extracomment>&quot;Skip&quot;</extracomment>
        <translation>Passer</translation>
    </message>
    <message>
        <source>welcome_page_1_message</source>
        <extracomment>&quot;A &lt;b&gt;secured&lt;/b&gt;,&lt;br&gt; &lt;b&gt;unified&lt;/b&gt; and &lt;b&gt;business-ready&lt;/b&gt; communication application.&quot;</extracomment>
        <translation>Une application de communication &lt;b&gt;sécurisée&lt;/b&gt;,&lt;br&gt; &lt;b&gt;unifiée&lt;/b&gt; et &lt;b&gt;pensée pour l’entreprise&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>welcome_page_2_title</source>
        <extracomment>&quot;Secured&quot;</extracomment>
        <translation>Sécurisé</translation>
    </message>
    <message>
        <source>welcome_page_2_message</source>
        <extracomment>&quot;Your communications are secure thanks to &lt;br&gt;&lt;b&gt;End-to-end encryption&lt;/b&gt;.&quot;</extracomment>
        <translation>Vos communications sont protégées par le &lt;br&gt;&lt;b&gt;chiffrement de bout en bout&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>welcome_page_3_title</source>
        <extracomment>&quot;All in one&quot;</extracomment>
        <translation>Tout-en-un</translation>
    </message>
    <message>
        <source>welcome_page_3_message</source>
        <extracomment>&quot;Calls, messages and meetings &lt;br&gt;in &lt;b&gt;one window&lt;/b&gt;&quot;</extracomment>
        <translation>Appels, messages et réunions &lt;br&gt;dans &lt;b&gt;une seule fenêtre&lt;/b&gt;</translation>
    </message>
    <message>
        <source>start</source>
        <extracomment>&quot;Start&quot; / &quot;Next&quot;</extracomment>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>ZrtpAuthenticationDialog</name>
    <message>
        <source>call_dialog_zrtp_validate_trust_title</source>
        <extracomment>&quot;Security check&quot;</extracomment>
        <translation>Vérification de sécurité</translation>
    </message>
    <message>
        <source>call_zrtp_sas_validation_skip</source>
        <extracomment>&quot;Skip&quot;</extracomment>
        <translation>Passer</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_warning_message</source>
        <extracomment>&quot;To ensure encryption, we need to re-authenticate your contact&apos;s device. Exchange your codes:&quot;</extracomment>
        <translation>Pour garantir le chiffrement, nous devons authentifier à nouveau l’appareil de votre correspondant. Échangez vos codes&#xa0;:</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_message</source>
        <extracomment>&quot;To ensure encryption, we need to authenticate your contact&apos;s device. Please exchange your codes:&quot;</extracomment>
        <translation>Pour garantir le chiffrement, nous devons authentifier l’appareil de votre correspondant. Échangez vos codes&#xa0;:</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_local_code_label</source>
        <extracomment>&quot;Your code :&quot;</extracomment>
        <translation>Votre code&#xa0;:</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_remote_code_label</source>
        <extracomment>&quot;Corresponding code :&quot;</extracomment>
        <translation>Code correspondant&#xa0;:</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_letters_do_not_match_text</source>
        <extracomment>&quot;The provided code does not match.&quot;</extracomment>
        <translation>Le code indiqué ne correspond pas.</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_security_alert_message</source>
        <extracomment>&quot;The confidentiality of your call may be compromised!&quot;</extracomment>
        <translation>La confidentialité de votre appel est peut-être compromise&#xa0;!</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_letters_do_not_match</source>
        <extracomment>&quot;No match&quot;</extracomment>
        <translation>Aucune correspondance</translation>
    </message>
    <message>
        <source>call_action_hang_up</source>
        <extracomment>&quot;Hang up&quot;</extracomment>
        <translation>Raccrocher</translation>
    </message>
</context>
<context>
    <name>ZrtpValidationToast</name>
    <message>
        <source>call_can_be_trusted_toast</source>
        <extracomment>&quot;Device trusted&quot;</extracomment>
        <translation>Appareil de confiance</translation>
    </message>
</context>
<context>
    <name>country</name>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanie</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algérie</translation>
    </message>
    <message>
        <source>AmericanSamoa</source>
        <translation>Samoa américaines</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorre</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>AntiguaAndBarbuda</source>
        <translation>Antigua-et-Barbuda</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentine</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Arménie</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaïdjan</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahreïn</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbade</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Biélorussie</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Bénin</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermudes</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhoutan</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivie</translation>
    </message>
    <message>
        <source>BosniaAndHerzegowina</source>
        <translation>Bosnie-Herzégovine</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarie</translation>
    </message>
    <message>
        <source>BurkinaFaso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Cambodge</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Cameroun</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>CapeVerde</source>
        <translation>Cap-Vert</translation>
    </message>
    <message>
        <source>CaymanIslands</source>
        <translation>Îles Caïmans</translation>
    </message>
    <message>
        <source>CentralAfricanRepublic</source>
        <translation>République centrafricaine</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tchad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chili</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombie</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comores</translation>
    </message>
    <message>
        <source>PeoplesRepublicOfCongo</source>
        <translation>République du Congo</translation>
    </message>
    <message>
        <source>DemocraticRepublicOfCongo</source>
        <translation>République démocratique du Congo</translation>
    </message>
    <message>
        <source>CookIslands</source>
        <translation>Îles Cook</translation>
    </message>
    <message>
        <source>CostaRica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croatie</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Chypre</translation>
    </message>
    <message>
        <source>CzechRepublic</source>
        <translation>République tchèque</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danemark</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominique</translation>
    </message>
    <message>
        <source>DominicanRepublic</source>
        <translation>République dominicaine</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Équateur</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Égypte</translation>
    </message>
    <message>
        <source>ElSalvador</source>
        <translation>Salvador</translation>
    </message>
    <message>
        <source>EquatorialGuinea</source>
        <translation>Guinée équatoriale</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Érythrée</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonie</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Éthiopie</translation>
    </message>
    <message>
        <source>FalklandIslands</source>
        <translation>Îles Malouines</translation>
    </message>
    <message>
        <source>FaroeIslands</source>
        <translation>Îles Féroé</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidji</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlande</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>FrenchGuiana</source>
        <translation>Guyane</translation>
    </message>
    <message>
        <source>FrenchPolynesia</source>
        <translation>Polynésie française</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambie</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Géorgie</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltar</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grèce</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Groenland</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenade</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadeloupe</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>GuineaBissau</source>
        <translation>Guinée-Bissau</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinée</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haïti</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>HongKong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hongrie</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islande</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Inde</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonésie</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlande</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israël</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>IvoryCoast</source>
        <translation>Côte d’Ivoire</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaïque</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanie</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakhstan</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Koweït</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirghizistan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettonie</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Liban</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberia</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libye</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lituanie</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macédoine du Nord</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaisie</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldives</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malte</translation>
    </message>
    <message>
        <source>MarshallIslands</source>
        <translation>Îles Marshall</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritanie</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Maurice</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexique</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronésie</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavie</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolie</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Monténégro</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Maroc</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibie</translation>
    </message>
    <message>
        <source>NauruCountry</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Népal</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>NewCaledonia</source>
        <translation>Nouvelle-Calédonie</translation>
    </message>
    <message>
        <source>NewZealand</source>
        <translation>Nouvelle-Zélande</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Niue</translation>
    </message>
    <message>
        <source>NorfolkIsland</source>
        <translation>Île Norfolk</translation>
    </message>
    <message>
        <source>NorthernMarianaIslands</source>
        <translation>Îles Mariannes du Nord</translation>
    </message>
    <message>
        <source>DemocraticRepublicOfKorea</source>
        <translation>Corée du Nord</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvège</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palaos</translation>
    </message>
    <message>
        <source>PalestinianTerritories</source>
        <translation>Territoires palestiniens</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>PapuaNewGuinea</source>
        <translation>Papouasie-Nouvelle-Guinée</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Pérou</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippines</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Pologne</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>PuertoRico</source>
        <translation>Porto Rico</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>La Réunion</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Roumanie</translation>
    </message>
    <message>
        <source>RussianFederation</source>
        <translation>Russie</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>SaintHelena</source>
        <translation>Sainte-Hélène</translation>
    </message>
    <message>
        <source>SaintKittsAndNevis</source>
        <translation>Saint-Christophe-et-Niévès</translation>
    </message>
    <message>
        <source>SaintLucia</source>
        <translation>Sainte-Lucie</translation>
    </message>
    <message>
        <source>SaintPierreAndMiquelon</source>
        <translation>Saint-Pierre-et-Miquelon</translation>
    </message>
    <message>
        <source>SaintVincentAndTheGrenadines</source>
        <translation>Saint-Vincent-et-les-Grenadines</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>SanMarino</source>
        <translation>Saint-Marin</translation>
    </message>
    <message>
        <source>SaoTomeAndPrincipe</source>
        <translation>Sao Tomé-et-Principe</translation>
    </message>
    <message>
        <source>SaudiArabia</source>
        <translation>Arabie saoudite</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Sénégal</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbie</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychelles</translation>
    </message>
    <message>
        <source>SierraLeone</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapour</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovaquie</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovénie</translation>
    </message>
    <message>
        <source>SolomonIslands</source>
        <translation>Îles Salomon</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalie</translation>
    </message>
    <message>
        <source>SouthAfrica</source>
        <translation>Afrique du Sud</translation>
    </message>
    <message>
        <source>RepublicOfKorea</source>
        <translation>Corée du Sud</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>SriLanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Soudan</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suède</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syrie</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taïwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadjikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzanie</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thaïlande</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>TrinidadAndTobago</source>
        <translation>Trinité-et-Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisie</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquie</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkménistan</translation>
    </message>
    <message>
        <source>TurksAndCaicosIslands</source>
        <translation>Îles Turques-et-Caïques</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Ouganda</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>UnitedArabEmirates</source>
        <translation>Émirats arabes unis</translation>
    </message>
    <message>
        <source>UnitedKingdom</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>UnitedStates</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Ouzbékistan</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Viêt Nam</translation>
    </message>
    <message>
        <source>WallisAndFutunaIslands</source>
        <translation>Wallis-et-Futuna</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yémen</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambie</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
</context>
<context>
    <name>utils</name>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>codec_install</source>
        <extracomment>&quot;Install a codec&quot;</extracomment>
        <translation>Installer un codec</translation>
    </message>
    <message>
        <source>download_codec</source>
        <extracomment>&quot;Do you want to download and install the %1 codec?&quot;</extracomment>
        <translation>Voulez-vous télécharger et installer le codec %1 ?</translation>
    </message>
    <message>
        <source>information_popup_codec_download_error_text</source>
        <translation>Le codec n’a pas pu être téléchargé.</translation>
    </message>
    <message>
        <source>information_popup_codec_save_error_text</source>
        <translation>Le codec n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>information_popup_codec_install_error_text</source>
        <extracomment>&quot;The codec could not be installed.&quot;</extracomment>
        <translation>Le codec n’a pas pu être installé.</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <extracomment>&quot;Success&quot;</extracomment>
        <translation>Succès</translation>
    </message>
    <message>
        <source>information_popup_codec_installed_text</source>
        <extracomment>&quot;The codec has been installed.&quot;</extracomment>
        <translation>Le codec a été installé.</translation>
    </message>
    <message>
        <source>codec_downloading</source>
        <extracomment>&quot;Downloading the codec…&quot;</extracomment>
        <translation>Téléchargement du codec…</translation>
    </message>
</context>
</TS>
