/*
 * Holds the option objects behind the formatter component and wires them together. Each section
 * owns one formatter, or for format settings one locale record, and turns its setters into a
 * single Changed call only when a value actually moved. The component owns the seven sections and
 * points every data formatter's custom-formatting hook at the shared record. It routes each
 * section's OnChange into NotifyChange, a per-section event and OnChange, and passes nothing on
 * while loading or inside an update.
 */
#include "Qel.Formatters.Components.h"

// --- TQelNullFormatter --------------------------------------------------------------------------

TQelNullFormatter::TQelNullFormatter() : FNullStr(DefaultNullStr()) {}

QString TQelNullFormatter::DefaultNullStr() { return QelGlobalText(egtEmpty); }

// Reset notifies even when the text and flag were already at their defaults;
// TQelNullSection::Reset therefore compares the values itself.
void TQelNullFormatter::Reset()
{
    FNullStr = DefaultNullStr();
    FBlankWhenNull = false;
    NotifyChange();
}

// While BlankWhenNull is set, FNullStr is kept untouched, so clearing the flag brings the previous
// text back.
QString TQelNullFormatter::GetNullStr() const { return FBlankWhenNull ? QString() : FNullStr; }

void TQelNullFormatter::SetNullStr(const QString& Value)
{
    if (FNullStr == Value) return;
    FNullStr = Value;
    NotifyChange();
}

void TQelNullFormatter::SetBlankWhenNull(bool Value)
{
    if (FBlankWhenNull == Value) return;
    FBlankWhenNull = Value;
    NotifyChange();
}

// --- Currency, percent and date holders ---------------------------------------------------------

void TQelCurrencyFormatter::Reset()
{
    FShowCurrencySymbol = true;
    TQelIntegerFormatter::Reset();
}

bool TQelCurrencyFormatter::UsingDefaults() const
{
    return FShowCurrencySymbol && TQelIntegerFormatter::UsingDefaults();
}

void TQelPercentFormatter::Reset()
{
    FShowPercentSymbol = true;
    FDecimalPlaces = DefaultDecimalPlaces;
    TQelIntegerFormatter::Reset();
}

// Defaults here are a shown percent symbol and DefaultDecimalPlaces (2). With DecimalPlaces 3 this
// returns false, so the inherited section Reset raises Changed.
bool TQelPercentFormatter::UsingDefaults() const
{
    return FShowPercentSymbol && FDecimalPlaces == DefaultDecimalPlaces && TQelIntegerFormatter::UsingDefaults();
}

void TQelDateFormatter::Reset()
{
    FDisplayFormat.clear();
    TQelBaseDataFormatter::Reset();
}

bool TQelDateFormatter::UsingDefaults() const
{
    return FDisplayFormat.isEmpty() && TQelBaseDataFormatter::UsingDefaults();
}

// --- Sections -----------------------------------------------------------------------------------

TQelFormatSettingsSection::TQelFormatSettingsSection() = default;

void TQelFormatSettingsSection::Reset()
{
    // Every change goes through Apply, which snapshots the record, UseRegional and LocaleName and
    // raises Changed only if one of them differs afterwards.
    Apply([&] { FSettings.Reset(); });
}

void TQelFormatSettingsSection::SetSettings(const TFormatSettings& Value)
{
    Apply([&] { FSettings.SetFormatSettings(Value); });
}

void TQelFormatSettingsSection::SetUseRegional(bool Value)
{
    Apply([&] { FSettings.SetUseRegional(Value); });
}

void TQelFormatSettingsSection::SetLocaleName(const QString& Value)
{
    Apply([&] { FSettings.SetLocaleName(Value); });
}

TQelNullSection::TQelNullSection() : FFormatter(std::make_unique<TQelNullFormatter>()) {}

void TQelNullSection::Reset()
{
    // These are copies, not references: NullStr() returns a reference into the formatter, which
    // Reset overwrites, so a reference would always compare equal.
    const QString Str = NullStr();
    const bool Blank = BlankWhenNull();
    FFormatter->Reset();
    if (Str != NullStr() || Blank != BlankWhenNull()) Changed();
}

void TQelNullSection::SetNullStr(const QString& Value)
{
    // The value is compared before the formatter is touched, so an unchanged value raises no
    // Changed. No listener is registered on the null formatter, so the section raises Changed
    // itself.
    if (Value == NullStr()) return;
    FFormatter->SetNullStr(Value);
    Changed();
}

void TQelNullSection::SetBlankWhenNull(bool Value)
{
    if (Value == BlankWhenNull()) return;
    FFormatter->SetBlankWhenNull(Value);
    Changed();
}

TQelIntegerSection::TQelIntegerSection() : TQelIntegerSection(std::make_unique<TQelIntegerFormatter>()) {}

TQelIntegerSection::TQelIntegerSection(std::unique_ptr<TQelIntegerFormatter> Formatter)
    : FFormatter(std::move(Formatter))
{
    // Registration happens in the body, after FChanged and FListener are built. From then on every
    // formatter notification sets FChanged, which Apply clears and reads.
    FFormatter->RegisterForNotification(&FListener);
}

TQelIntegerSection::~TQelIntegerSection() { FFormatter->UnregisterForNotification(&FListener); }

void TQelIntegerSection::Reset()
{
    // Reset also re-reads the system's record, which always notifies: compare the options instead.
    const bool Same = FFormatter->UsingDefaults();
    FFormatter->Reset();
    // For example, any option away from its default makes Same false and one Changed follows; a
    // Reset of an all-default formatter raises none.
    if (!Same) Changed();
}

// The float, currency and percent sections pass their own formatter type here; the static_cast in
// each Formatter() accessor depends on it.
TQelFloatSection::TQelFloatSection() : TQelIntegerSection(std::make_unique<TQelFloatFormatter>()) {}

bool TQelFloatSection::SciMaxStored() const
{
    return DiffersWithin(SciMax(), TQelFloatFormatter::DefaultSciMax, QelEpsilon);
}
bool TQelFloatSection::SciMinStored() const
{
    return DiffersWithin(SciMin(), TQelFloatFormatter::DefaultSciMin, QelEpsilon);
}

TQelCurrencySection::TQelCurrencySection() : TQelIntegerSection(std::make_unique<TQelCurrencyFormatter>()) {}

TQelPercentSection::TQelPercentSection() : TQelIntegerSection(std::make_unique<TQelPercentFormatter>()) {}

TQelDateSection::TQelDateSection() : FFormatter(std::make_unique<TQelDateFormatter>()) {}

void TQelDateSection::Reset()
{
    const bool Same = FFormatter->UsingDefaults();
    FFormatter->Reset();
    if (!Same) Changed();
}

void TQelDateSection::SetDisplayFormat(const QString& Value)
{
    if (Value == DisplayFormat()) return;
    FFormatter->SetDisplayFormat(Value);
    Changed();
}

// --- TQelFormatter ------------------------------------------------------------------------------

TQelFormatter::TQelFormatter(TQelBaseComponent* Owner)
    : TQelBaseComponent(Owner),
      FFormatSettings(std::make_unique<TQelFormatSettingsSection>()),
      FNullSettings(std::make_unique<TQelNullSection>()),
      FIntegerSettings(std::make_unique<TQelIntegerSection>()),
      FFloatSettings(std::make_unique<TQelFloatSection>()),
      FCurrencySettings(std::make_unique<TQelCurrencySection>()),
      FPercentSettings(std::make_unique<TQelPercentSection>()),
      FDateSettings(std::make_unique<TQelDateSection>())
{
    // Every data formatter formats with the component's one record: its hook supplies that record
    // (and the formatters read it in place).
    for (TQelBaseDataFormatter* F : DataFormatters())
        F->OnCustomFormatting = TQelSharedRecordHook(&FFormatSettings->Settings());

    // The lambdas capture this, and the sections are members owned by this component, so no
    // section outlives the pointer. Format settings take their own path because the new record
    // must also reach every data formatter.
    FFormatSettings->OnChange = [this](TQelBaseSection*) { FormatSettingsChanged(); };
    FNullSettings->OnChange = [this](TQelBaseSection*) { SectionChanged(OnNullSettingsChange); };
    FIntegerSettings->OnChange = [this](TQelBaseSection*) { SectionChanged(OnIntegerSettingsChange); };
    FFloatSettings->OnChange = [this](TQelBaseSection*) { SectionChanged(OnFloatSettingsChange); };
    FCurrencySettings->OnChange = [this](TQelBaseSection*) { SectionChanged(OnCurrencySettingsChange); };
    FPercentSettings->OnChange = [this](TQelBaseSection*) { SectionChanged(OnPercentSettingsChange); };
    FDateSettings->OnChange = [this](TQelBaseSection*) { SectionChanged(OnDateSettingsChange); };
}

TQelFormatter::~TQelFormatter()
{
    // The hooks point at this component: no formatter may call them while the sections go.
    for (TQelBaseDataFormatter* F : DataFormatters()) F->OnCustomFormatting = nullptr;
}

// Five entries in fixed order: integer, float, currency, percent, date. The null formatter is not
// a data formatter and is left out.
std::array<TQelBaseDataFormatter*, 5> TQelFormatter::DataFormatters() const
{
    return {FIntegerSettings->Formatter(), FFloatSettings->Formatter(), FCurrencySettings->Formatter(),
            FPercentSettings->Formatter(), FDateSettings->Formatter()};
}

void TQelFormatter::FormatSettingsChanged()
{
    // While loading or inside an update nothing happens: no notification, no event, and the data
    // formatters' own records are not refreshed.
    if (FLoading || FInUpdate) return;
    NotifyChange();
    // Each formatter's own record takes the component's and stops following the system.
    const TFormatSettings Record = FFormatSettings->Settings();
    // Record is taken once before the loop, so every formatter receives the same full copy.
    for (TQelBaseDataFormatter* F : DataFormatters()) {
        F->Settings()->SetFormatSettings(Record);
        F->Settings()->SetUseRegional(false);
    }
    if (OnFormatSettingsChange) OnFormatSettingsChange(this);
    if (OnChange) OnChange(this);
}

void TQelFormatter::SectionChanged(const TNotifyEvent& Event)
{
    if (FLoading || FInUpdate) return;
    NotifyChange();
    if (Event) Event(this);
    if (OnChange) OnChange(this);
}

void TQelFormatter::Loaded()
{
    // FLoading is cleared before NotifyChange. Changes swallowed while loading are not replayed;
    // registered components get this single notification instead.
    FLoading = false;
    NotifyChange();
}
