#include "schema/objecttypes/TLTO_RuntimeCalculatedParam.h"

namespace TLTORuntimeCalculatedParamDetail {

constexpr TLTO_RuntimeCalculatedParam MesParamStatistics[] = {
    {u"%MESPARAMLONG", u'C', 80, 0, 3712},        {u"%MESPARAMSHORT", u'C', 80, 0, 3713},
    {u"%MESPARAMUNIT", u'C', 80, 0, 7090},        {u"%MESPARAMCOUNT", u'N', 20, 0, 4843},
    {u"%MESPARAMMID", u'N', 20, 4, 6149},         {u"%MESPARAMMAX", u'N', 20, 4, 6148},
    {u"%MESPARAMMIN", u'N', 20, 4, 6152},         {u"%MESPARAMYEAR", u'C', 20, 0, 3724},
    {u"%MESPARAMMONTH", u'C', 20, 0, 6585},       {u"%MESPARAMCOUNTNN", u'N', 20, 0, 3725},
    {u"%MESPARAMCOUNTNB", u'N', 20, 0, 3726},     {u"%MESPARAMCOUNTUN", u'N', 20, 0, 3727},
    {u"%MESPARAMMEDIAN", u'N', 20, 4, 6150},      {u"%MESPARAMSTDDEV", u'N', 20, 4, 3728},
    {u"%MESPARAMVARIANCE", u'N', 20, 4, 6164},    {u"%MESPARAMSUM", u'N', 20, 4, 6695},
    {u"%MESPARAMFIRST", u'N', 20, 4, 7415},       {u"%MESPARAMFIRSTDATE", u'D', 10, 0, 3529},
    {u"%MESPARAMLAST", u'N', 20, 4, 7416},        {u"%MESPARAMLASTDATE", u'D', 10, 0, 3530},
    {u"%MESPARAMMINIMUMDATE", u'D', 10, 0, 3531}, {u"%MESPARAMMAXIMUMDATE", u'D', 10, 0, 3532},
    {u"%MESPARAMCOUNTALL", u'N', 20, 0, 4844},    {u"%MESPARAMWEIGHTEDAVERAGE", u'N', 20, 4, 4849},
};

constexpr TLTO_RuntimeCalculatedParam GrainSieveMasses[] = {
    {u"%GRAINWetMassF", u'C', 50, 0, 5313},         {u"%GRAINWaterPercent", u'C', 50, 0, 5314},
    {u"%GRAINSampleMassF", u'C', 50, 0, 4801},      {u"%GRAINDryMassF", u'C', 50, 0, 5798},
    {u"%GRAINRemainderF", u'C', 50, 0, 4803},       {u"%GRAINLossF", u'C', 50, 0, 4804},
    {u"%GRAINLargestGrainFPre", u'C', 50, 0, 4805},
};

constexpr TLTO_RuntimeCalculatedParam GrainHydrometer[] = {
    {u"%GRAINAreometerName", u'C', 50, 0, 5780},
    {u"%GRAINAreometerVolume", u'C', 50, 0, 5787},
    {u"%GRAINAreometerSquare", u'C', 50, 0, 5789},
    {u"%GRAINAreometerLengthBody", u'C', 50, 0, 5790},
    {u"%GRAINAreometerLengthScale", u'C', 50, 0, 5786},
    {u"%GRAINAreometerDiffBodyScale", u'C', 50, 0, 5307},
    {u"%GRAINAreometerConst", u'C', 50, 0, 5783},
    {u"%GRAINDispersion", u'C', 50, 0, 5797},
    {u"%GRAINDryMassA", u'C', 50, 0, 4813},
    {u"%GRAINMuA", u'C', 50, 0, 5470},
    {u"%GRAINDensity", u'C', 50, 0, 4817},
};

constexpr TLTO_RuntimeCalculatedParam GrainResults[] = {
    {u"%GRAININDICATORS", u'C', 50, 0, 5404}, {u"%GRAINKeyName", u'C', 50, 0, 5412},
    {u"%GRAIN_U", u'C', 50, 0, 5405},         {u"%GRAIN_C", u'C', 50, 0, 5411},
    {u"%GRAINKf_Beyer", u'C', 50, 0, 5406},   {u"%GRAINKf_BeyerLagerung", u'C', 50, 0, 8378},
    {u"%GRAINKf_Hazen", u'C', 50, 0, 5407},   {u"%GRAINKf_Seelheim", u'C', 50, 0, 5409},
    {u"%GRAINKf_USBR", u'C', 50, 0, 5408},    {u"%GRAINExNr", u'C', 50, 0, 5319},
    {u"%GRAINExType", u'C', 50, 0, 5321},     {u"%GRAINExPerson", u'C', 50, 0, 5322},
    {u"%GRAINAccDate", u'C', 50, 0, 5323},    {u"%GRAINExDate", u'C', 50, 0, 5324},
    {u"%GRAINComment", u'C', 50, 0, 1825},    {u"%GRAINSoilType", u'C', 50, 0, 1822},
    {u"%GRAINd10", u'C', 50, 0, 5391},        {u"%GRAINd30", u'C', 50, 0, 5392},
    {u"%GRAINd50", u'C', 50, 0, 5602},        {u"%GRAINd60", u'C', 50, 0, 5393},
    {u"%GRAINd90", u'C', 50, 0, 5603},
};

constexpr TLTO_RuntimeCalculatedParam GrainClassification[] = {
    {u"%GRAINDg", u'C', 50, 0, 5678},       {u"%GRAINFg", u'C', 50, 0, 5679},
    {u"%GRAINDs", u'C', 50, 0, 5680},       {u"%GRAINKorngrp", u'C', 50, 0, 5681},
    {u"%GRAINDIN18196", u'C', 50, 0, 9245},
};

} // namespace TLTORuntimeCalculatedParamDetail

std::span<const TLTO_RuntimeCalculatedParam> RuntimeCalculatedMesParamStatistics()
{
    return TLTORuntimeCalculatedParamDetail::MesParamStatistics;
}

std::span<const TLTO_RuntimeCalculatedParam> RuntimeCalculatedGrainSieveMasses()
{
    return TLTORuntimeCalculatedParamDetail::GrainSieveMasses;
}

std::span<const TLTO_RuntimeCalculatedParam> RuntimeCalculatedGrainSieveMasses2()
{
    return TLTORuntimeCalculatedParamDetail::GrainSieveMasses;
}

std::span<const TLTO_RuntimeCalculatedParam> RuntimeCalculatedGrainHydrometer()
{
    return TLTORuntimeCalculatedParamDetail::GrainHydrometer;
}

std::span<const TLTO_RuntimeCalculatedParam> RuntimeCalculatedGrainResults()
{
    return TLTORuntimeCalculatedParamDetail::GrainResults;
}

std::span<const TLTO_RuntimeCalculatedParam> RuntimeCalculatedGrainClassification()
{
    return TLTORuntimeCalculatedParamDetail::GrainClassification;
}
