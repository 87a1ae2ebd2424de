# Word material, part 2: the spelling lessons. [x] marks the gap the child fills: the
# question shows "_" there, the answer the whole word. {alt|neu} as in words_basic.py.

AE_E = """
H[ä]nde B[e]tt K[ä]se L[ä]rm G[e]ld M[ä]dchen W[ä]sche F[e]nster W[ä]rme Z[e]lt K[ä]lte
N[e]st B[ä]r H[e]ft Pl[ä]tze S[e]ssel K[ä]fig B[e]sen St[{e|ä}]ngel l[ä]cheln sch[ä]len
w[e]nden Gl[ä]ser Kr[ä]he M[e]nsch [Ä]pfel [E]ltern G[ä]rtner T[ä]nzer beh[{e|ä}]nde
H[e]rbst F[ä]hre
"""

B_P = """
Kor[b] Die[b] Sie[b] hal[b] Stau[b] Gra[b] gel[b] Lau[b] Kal[b] Tu[b]e Kör[b]e Lum[p]
Kno[p]f Ty[p] [P]ilz [B]all [P]uppe [B]irne [P]ost Kle[b]stoff Rau[p]e Al[b]um Kre[b]s
Ra[p]s Hu[p]e Schu[b]lade Lo[b] Gra[b]en Schlau[b]erger [P]ferd [B]urg
"""

D_T = """
Hun[d] Wal[d] Bro[t] Her[d] Wor[t] Lie[d] Mu[t] Fel[d] Hel[d] Blu[t] Bil[d] Kin[d] Han[d]
Mon[d] Zel[t] Gel[d] Hu[t] Wel[t] Win[d] Mun[d] Schil[d] Gol[d] Hem[d] Lan[d] Fein[d] Zei[t]
San[d] Bar[t] Pfer[d] Nes[t] Klei[d]
"""

G_K = """
Ber[g] Zwer[g] Zu[g] Ta[g] Wer[k] Dan[k] Schran[k] Ban[k] kran[k] Flu[g] Kru[g] Sie[g] We[g]
Pflu[g] Bur[g] Geschen[k] Kor[k] Wer[k]zeug Schlin[g]e Zwei[g] Tei[g] Stär[k]e Trun[k]
Bal[k]en Stie[g]e Gur[k]e Fin[k] Ber[g]e Tro[g] Sar[g]
"""

M_N = """
La[m]pe Pu[m]pe E[m]pfang Se[n]f Ha[n]d Ba[n]k Schra[n]k Hi[m]beere Ko[m]pott Sa[m]stag
Fe[n]ster Ze[n]trum U[m]weg I[m]bi{ß|ss} A[m]pel Stru[m]pf Ku[m]pel Ri[n]d Da[m]pf Ka[m]pf
Su[m]pf Ru[m]pf Pi[n]sel U[n]fall E[n]te Te[m]pel Ke[n]ntnis O[m]nibus Wi[n]ter Ha[m]ster
Ra[n]zen
"""

F_V = """
[V]ogel [F]enster [V]ater [F]ahrrad [v]ier [f]ünf [V]olk [F]uchs [V]orsicht [F]a{ß|ss}
[F]eder [V]erkehr [F]eld Ner[v] [V]ieh [F]ieber [v]ergessen [v]ielleicht [V]orhang [F]ett
[V]eilchen [F]ohlen [V]ollmond [F]olge [v]orn Pul[v]er Fre[v]el [V]ers [F]erien [V]erband
"""

V_W = """
[V]ase [W]asser [V]ulkan [W]olke [V]ampir [W]al [V]ideo [W]ind [V]entil [W]aage [V]ioline
[W]urm Kla[v]ier Pro[v]inz No[v]ember [V]itamin [W]olle Kur[v]e [W]ecker Sil[v]ester Lar[v]e
[W]agen [V]anille [W]ürfel [V]illa [W]espe Lö[w]e Kra[w]atte Mö[w]e Ra[v]ioli
"""

F_FF = """
Schi[ff] Ho[f] Lö[ff]el O[f]en Wa[ff]e Ka[ff]ee Ha[f]en Gira[ff]e Ri[ff] Sto[ff] Schla[f]
Ko[ff]er Hu[f] Ta[f]el Pfe[ff]er A[ff]e Lu[f]t Brie[f] Tre[ff]punkt Gri[ff]
{Schi[ff]ahrt|Schiff[f]ahrt} Stra[f]e Schau[f]el Pfi[ff] Sei[f]e Ele[f]ant Hau[f]en Mu[ff]el
"""

L_LL = """
Ba[ll] Wo[ll]e Spie[l] Sa[l]z Fe[ll] Ke[ll]er Mü[ll] Bri[ll]e Ro[ll]er Schu[l]e Ta[l] Fa[ll]
Sta[ll] Kna[ll] Gri[ll] Fü[ll]er Bi[l]d Mi[l]ch Qua[ll]e Ka[l]b Ze[ll]e He[l]m Wa[l]nu{ß|ss}
{Ro[ll]aden|Roll[l]aden} Ste[ll]e Ta[l]er Fe[l]d Ho[l]z Bu[ll]e Wi[ll]e Ma[l]er
"""

M_MM = """
Ka[mm] Ha[mm]er Na[m]e Blu[m]e Schwi[mm]bad Zi[mm]er Hi[mm]el Sa[m]en Dau[m]en Lä[mm]chen
Kla[mm]er Tro[mm]el Fla[mm]e Schwa[mm] Ei[m]er Stro[m] Bau[m] Nu[mm]er Gu[mm]i Ka[m]el
nu[{m|mm}]erieren Sti[mm]e Hu[mm]el Ko[mm]ode Do[m] Gra[mm] Kü[mm]el
"""

N_NN = """
Ta[nn]e Ka[nn]e Spi[nn]e So[nn]e Mo[n]d Pfa[nn]e Wa[nn]e Ri[nn]e Ki[nn] re[nn]en
{Bre[nn]essel|Brenn[n]essel} Mä[nn]er Ho[n]ig Ki[n]o Do[nn]er Mi[n]ute Tu[nn]el Ta[n]te Pi[n]sel
Ma[nn] Ma[n]tel Bru[nn]en Ri[n]de Spa[nn]ung Ka[n]inchen Ga[n]s Ke[nn]zeichen Ze[n]tner
Ke[nn]tnis Bo[n]bon
"""

R_RR = """
Na[rr] He[rr] Ka[rr]en Pfa[rr]er ge[r]n Gita[rr]e I[rr]tum Te[rr]asse Ka[r]otte Spe[rr]e
Sche[r]e Bee[r]e Ba[rr]en Sta[r] Schnu[rr]bart i[rr]en Wa[r]e Zie[{r|rr}]at Ha[r]fe Pfe[r]d
Ge[r]ste Mö[r]tel Kö[r]per Wi[rr]warr Ko[rr]ektur Ku[r]ve
"""

S_SS = """
Ta[ss]e Ka[ss]e Me[ss]er Wa[ss]er Ha[s]e Na[s]e Ro[s]e Do[s]e Mu[s]ik Ki[ss]en Schlü[ss]el
Ra[ss]el Ha[s]elnu{ß|ss} Fa[ss]ade Gra[s] Pfla[s]ter Bi[ss]en Rie[s]e Wie[s]e Mei[s]e
Lö[s]ung Bi[s]on Schü[ss]el Nä[ss]e Le[s]er Ka[s]per Kü[s]te Pa[ss]agier
"""

Z_TZ = """
Ka[tz]e Pla[tz] Wi[tz] Sal[z] Her[z] Kreu[z] Ker[z]e Pil[z] Schmer[z] Mü[tz]e Hi[tz]e Sa[tz]
Spa[tz] Schwan[z] Bli[tz] Wur[z]el Pel[z] Scher[z] Ne[tz] Spri[tz]e Wal[z]er Tan[z] Hei[z]ung
Bre[z]el Pfü[tz]e Kau[z] Wei[z]en Schü[tz]e Si[tz] Pu[tz]lappen Glan[z]
"""

BB_PP = """
Li[pp]e Kra[bb]e E[bb]e Hu[p]e Pu[pp]e Su[pp]e Tre[pp]e Ka[pp]e Kla[pp]e Rau[p]e Tu[b]e
Gra[b] Schna[b]el Kno[p]f Ty[p] La[pp]en Ri[pp]e Ga[b]el kna[pp] Sie[b] Ti[{p|pp}] Kre[b]s
Ho[bb]y Te[pp]ich Schle[pp]er Lu[p]e Kla[pp]stuhl Kno[b]lauch Pa[pp]e Kü[b]el
"""

DD_TT = """
Pu[dd]ing Te[dd]y Mu[tt]er Schli[tt]schuh Bre[tt] Be[tt] Bo[t]e Fu[tt]er Bu[tt]er Me[t]er Pla[tt]e
Ke[tt]e Ze[tt]el Mi[tt]ag Gi[tt]er Schli[tt]en Bla[tt] Sa[tt]el Fe[tt] Ro[t] Schu[tt]
Lie[d]er Pa[dd]el Flo[tt]e Ri[tt]er Hü[tt]e Schri[tt] Tü[t]e Mi[tt]e Fa[d]en
"""

GG_CK = """
Fla[gg]e Ro[gg]en Ha[ck]e Schmu[gg]ler Ba[gg]er Zu[ck]er Ja[ck]e Bä[ck]er Sto[ck] Ro[ck]
Glo[ck]e Schne[ck]e De[ck]e Fa[ck]el Pa[k]et Spe[ck] We[ck]er Mü[ck]e Brü[ck]e Ke[k]s Sa[ck]
Bli[ck] Dre[ck] Scho[k]olade Hä[k]chen Stri[ck] Ba[gg]ersee Ra[k]ete
"""

A_AA_AH = """
Z[ah]n H[aa]r S[aa]l B[ah]n T[a]l P[aa]r S[aa]t St[aa]t W[aa]ge K[ah]n H[ah]n F[ah]ne
S[ah]ne N[a]me Pl[a]n T[a]fel J[ah]r Z[ah]l W[ah]rheit Schw[a]n H[a]se Kr[a]n B[a]den
M[a]ler Str[a]ße Sp[a]ten Sch[a]l Str[ah]l Dr[ah]t N[ah]t Schn[a]bel
"""

E_EE_EH = """
M[ee]r S[ee] T[ee] B[ee]re Schn[ee] F[ee] L[eh]rer st[eh]len F[eh]ler R[eh] Z[eh] P[e]dal
Z[e]bra W[e]g Kl[ee] Id[ee] All[ee] K[a]mel Sch[e]re [E]sel Pl[a]net H[e]fe S[ee]le F[e]der
L[e]der S[eh]ne K[e]gel Kaff[ee] W[eh] [E]hre K[a]nal
"""

AE_AEH = """
K[ä]se B[ä]r M[äh]ne Z[äh]ne F[äh]re Tr[ä]ne g[äh]nen S[ä]ge H[äh]nchen n[äh]en [Äh]re
M[ä]dchen K[ä]fer M[ä]rchen z[äh]len w[äh]len f[äh]rt Tr[ä]ger H[ä]ndler Z[{ä|äh}]heit
Gef[äh]rte Gr[ä]ten N[äh]maschine Erkl[ä]rung M[ä]rz j[äh]rlich Gl[ä]ser
"""

OE_OEH = """
H[öh]le Kr[ö]te M[öh]re S[öh]ne V[ö]gel b[ö]se K[ö]nig Fl[ö]te R[öh]re fr[öh]lich st[öh]nen
[Ö]l L[öh]ne gew[öh]nlich K[ö]der sch[ö]n H[ö]fe Fl[ö]he bl[ö]d dr[öh]nen h[ö]ren T[ö]ne
Str[ö]mung Gew[öh]nung B[ö]sewicht L[ö]we Kr[ö]nung Fr[öh]lichkeit Gr[ö]ße
"""

I_IE_IH = """
T[ie]r [ih]r B[ie]ne L[ie]be T[i]ger K[i]no S[ie]b W[ie]se Sp[ie]l Br[ie]f B[i]bel Masch[i]ne
V[ie]h Z[ie]ge Fl[ie]ge [I]gel W[i]nter w[i]r d[i]r m[i]r v[ie]r n[ie] t[ie]f L[i]ter
Kan[i]nchen K[i]lo D[ie]b R[ie]se Kr[i]se pr[i]ma [ih]nen
"""

O_OO_OH = """
B[oo]t M[oo]s Z[oo] B[oh]ne S[oh]n L[oh]n M[oh]n K[oh]le H[o]se R[o]se Br[o]t T[o]r R[oh]r
[Oh]r D[o]m Str[oh] st[o]lz B[o]den [O]fen M[o]tor W[oh]nung B[oh]rer D[oh]le Kr[o]ne
T[o]mate D[o]se Sch[o]te B[o]gen F[oh]len
"""

U_UH_UE = """
St[uh]l K[uh] Sch[uh] H[u]t Bl[u]me R[uh]e Sp[u]k H[uh]n Z[u]g Gl[u]t Bl[u]t [Uh]r M[üh]le
St[üh]le K[üh]e Gef[üh]l K[ü]bel T[ü]r Fr[üh]ling k[üh]l m[ü]de gr[ü]n B[üh]ne Fl[ü]gel
T[ü]te H[üh]ner Gem[ü]se R[üh]rei s[ü]ß Sch[uh]e Fl[u]t
"""

DEHNUNGS_H = """
Za[h]n Ba[h]n Fa[h]ne Sa[h]ne Le[h]rer Me[h]l Ko[h]le So[h]n Lo[h]n U[h]r O[h]r Ku[h]
Stu[h]l Hu[h]n Mü[h]le Hö[h]le Mö[h]re Ja[h]r Za[h]l wo[h]nen fa[h]ren fü[h]len Fe[h]ler
E[h]re Bo[h]ne o[h]ne Ra[h]men ne[h]men Stro[h] fro[h] Wa[]gen Ro[]se Tü[]r Hu[]t Ha[]se
Na[]me
"""

AI_EI = """
M[ai] K[ai]ser H[ai] M[ai]s H[ai]n L[ai]e K[ai] Fr[ei]tag [Ei]s Z[ei]t B[ei]n Kl[ei]d W[ei]n
Schn[ei]der Fl[ei]ß Br[ei] St[ei]n Schw[ei]n H[ei]mat Getr[ei]de R[ei]se Kl[ei]ster
Bl[ei]stift Z[ei]tung Schl[ei]fe W[ei]de Pf[ei]l L[ei]ter M[ei]se
"""

AEU_EU = """
H[äu]ser B[äu]me M[äu]se Fr[eu]nd h[eu]te F[eu]er Kr[eu]z [Eu]le Tr[äu]me B[eu]le R[äu]ber
S[äu]le St[eu]er B[äu]che Z[äu]ne Br[äu]tigam n[eu]n Schl[äu]che Sch[eu]ne K[äu]fer F[äu]ste
L[eu]chtturm Geb[äu]de Geh[äu]se Kn[äu]el schn[{eu|äu}]zen Gr[{eu|äu}]el l[äu]ten [Eu]ter
Verk[äu]fer
"""

BL_PL = """
[Bl]ume [Pl]atz [Bl]att [Pl]an [Bl]itz [Pl]akat [Bl]ei [Pl]ätzchen [bl]au [Pl]anet [Bl]ut
[Pl]atte [Bl]ase [Bl]ick [Bl]ock [pl]ötzlich [Bl]eistift [Pl]üsch [Bl]use [Pl]astik [Bl]ech
[Pl]anschbecken [bl]ind [Pl]atzregen [Bl]üte [Pl]ombe [bl]ond [Pl]akatfarbe
"""

GR_KR = """
[Gr]as [Kr]anz [Gr]oßvater [Kr]one [Gr]ube [Kr]ebs [Gr]ille [Kr]ähe [Gr]enze [Kr]ug [Gr]iff
[Kr]okodil [gr]ün [Kr]eide [Gr]uß [Kr]aft [Kr]ümel [Gr]ab [Kr]abbe [Gr]ad [Kr]öte [gr]oß
[Kr]anich [Gr]ashüpfer [kr]ank [Gr]ütze [Kr]apfen [Gr]anit
"""

IG_ISCH_ICH = """
hungr[ig] fröhl[ich] kind[isch] lust[ig] freundl[ich] neid[isch] sonn[ig] herrl[ich]
tier[isch] wind[ig] gemütl[ich] spött[isch] ruh[ig] ehrl[ich] stürm[isch] eil[ig]
gefährl[ich] regner[isch] mut[ig] tägl[ich] mi{ß|ss}trau[isch] gift[ig] fleiß[ig]
ängstl[ich] höfl[ich] trotz[ig] mürr[isch] wicht[ig] himml[isch] nebl[ig]
"""

X_CHS = """
He[x]e Fu[chs] Da[chs] Ke[ks] Kle[cks] Ta[x]i A[chs]e O[chs]e Bo[x]er Wa[chs] Bü[chs]e
Lu[chs] Le[x]ikon Gewä[chs]haus Mi[x]er lin[ks] Kna[cks] ta[gs]über unterwe[gs] Ni[x]e
Fla[chs] se[chs] Eide[chs]e We[chs]el Te[x]t A[x]t Dei[chs]el Pra[x]is E[x]tra
"""

NG_NK = """
Ri[ng] Ba[nk] Zu[ng]e Schra[nk] Fi[nk] Fi[ng]er Fu[nk]e A[ng]st Da[nk] Ju[ng]e St{e|ä}[ng]el
Sche[nk]el Hu[ng]er Wi[nk]el Schla[ng]e Zi[nk] Kla[ng] Gesche[nk] Spri[ng]brunnen Ha[ng]
Pu[nk]t Bli[nk]er Dü[ng]er O[nk]el Wa[ng]e Ma[ng]old Schi[nk]en
"""

S_SS_SZ = """
Flu[{ß|ss}] Ta[ss]e Fu[ß] Stra[ß]e Ha[s]e Schlo[{ß|ss}] Gru[ß] Ku[{ß|ss}] Ka[ss]e Ro[s]e
Na[s]e Ma[ß] Nu[{ß|ss}] Gla[s] Fa[{ß|ss}] Bu[s] Sto[ß] Schu[{ß|ss}] Wa[ss]er Ga[s] Me[ss]er
Spa[ß] Flo[ß] bi[{ß|ss}]chen Gebi[{ß|ss}] So[ß]e Schlü[ss]el Prei[s] Gie[ß]kanne
mu[{ß|ss}] Kompa[{ß|ss}]
"""

ST_SZT = """
Fau[st] Ka[st]en Ga[st] Wur[st] Ne[st] Ki[st]e Po[st] Lu[st] Bür[st]e Fro[st] Mi[st] grü[ßt]
flie[ßt] hei[ßt] gie[ßt] schlie[ßt] bei[ßt] stö[ßt] gefa[{ßt|sst}] mu[{ßt|sst}]e vergi[{ßt|sst}]
wu[{ßt|sst}]e mi[{ßt|sst}] pa[{ßt|sst}] kü[{ßt|sst}] lä[{ßt|sst}] Fa[st]nacht Ra[st]
"""

# One letter missing, at a place where no other letter makes a word.
FEHLT = """
Fam[i]lie Fre[u]nd Gart[e]n W[i]ese Bl[u]me Vo[g]el Wi[n]ter Som[m]er Her[b]st Früh[l]ing
Mitt[w]och Donne[r]stag Sam[s]tag tri[n]ken spi[e]len schr[e]iben rec[h]nen kl[e]in
Str[a]ße Fah[r]rad Sch[n]ee Wo[l]ke Zim[m]er Fen[s]ter Lehr[e]rin Kre[i]de Sc[h]ere Mo[n]at
Gesc[h]enk Kuc[h]en Ke[r]ze Bah[n]hof Flug[z]eug Feue[r]wehr Pol[i]zei Super[m]arkt
Nac[h]bar plöt[z]lich fröh[l]ich tra[u]rig Kof[f]er Zeu[g]nis
"""

# Words whose vowels can be filled in one way only.
SELBSTLAUTE = """
Geburtstag Geschenk Überraschung Bahnhof Flugzeug Hubschrauber Feuerwehr Polizei
Krankenhaus Apotheke Bäckerei Supermarkt Briefträger Nachbar plötzlich vielleicht
manchmal jemand fröhlich traurig hungrig durstig Frühstück Mittagessen Schlüssel Gewitter
Koffer Fahrkarte Zeugnis Schreibtisch Turnhalle Pause Klassenzimmer Familie Freund Blume
Winter Herbst Frühling Montag Dienstag Mittwoch Donnerstag Freitag Samstag Sonntag
"""

# Question/answer pairs of Lektion E and F (no gaps).
ADJEKTIVE = [
    ('Sonne', 'sonnig'), ('Wind', 'windig'), ('Freund', 'freundlich'), ('Sport', 'sportlich'),
    ('Glück', 'glücklich'), ('Wolke', 'wolkig'), ('Regen', 'regnerisch'),
    ('Sturm', 'stürmisch'), ('Gefahr', 'gefährlich'), ('Feuer', 'feurig'),
    ('Schmutz', 'schmutzig'), ('Salz', 'salzig'), ('Eis', 'eisig'), ('Sand', 'sandig'),
    ('Angst', 'ängstlich'), ('Mut', 'mutig'), ('Zorn', 'zornig'), ('Durst', 'durstig'),
    ('Hunger', 'hungrig'), ('Fleiß', 'fleißig'), ('Lust', 'lustig'), ('Ruhe', 'ruhig'),
    ('Frieden', 'friedlich'), ('Gift', 'giftig'), ('Saft', 'saftig'), ('Berg', 'bergig'),
    ('Schlaf', 'schläfrig'), ('Bi{ß|ss}', 'bissig'),
    ('Mi{ß|ss}trauen', 'mi{ß|ss}trauisch'), ('Dreck', 'dreckig'),
]

PLURALE = [
    ('Haus', 'Häuser'), ('Flu{ß|ss}', 'Flüsse'), ('Nu{ß|ss}', 'Nüsse'),
    ('Schlo{ß|ss}', 'Schlösser'), ('Ku{ß|ss}', 'Küsse'), ('Fa{ß|ss}', 'Fässer'),
    ('Baum', 'Bäume'), ('Kind', 'Kinder'), ('Maus', 'Mäuse'), ('Buch', 'Bücher'),
    ('Apfel', 'Äpfel'), ('Vogel', 'Vögel'), ('Hand', 'Hände'), ('Fu{ß|ß}', 'Füße'),
    ('Auto', 'Autos'), ('Blume', 'Blumen'), ('Katze', 'Katzen'), ('Mutter', 'Mütter'),
    ('Bruder', 'Brüder'), ('Zahn', 'Zähne'), ('Stuhl', 'Stühle'), ('Tisch', 'Tische'),
    ('Bett', 'Betten'), ('Schiff', 'Schiffe'), ('Ei', 'Eier'), ('Glas', 'Gläser'),
    ('Dorf', 'Dörfer'), ('Wurm', 'Würmer'), ('Bi{ß|ss}', 'Bisse'), ('Pa{ß|ss}', 'Pässe'),
]

# Right spelling first, a wrong one second; the question shows them in varying order.
SCHREIBWEISEN = [
    ('Fahrrad', 'Farrad'), ('Schiff{|f}ahrt', 'Schifart'), ('Flu{ß|ss}', 'Fluhs'),
    ('Fenster', 'Fennster'), ('Zucker', 'Zuker'), ('Katze', 'Kaze'), ('Vogel', 'Fogel'),
    ('Stra{ß|ß}e', 'Strase'), ('Schule', 'Schuhle'), ('Lehrer', 'Lerer'), ('Ameise', 'Ameiße'),
    ('Schlo{ß|ss}', 'Schlos'), ('Igel', 'Iegel'), ('Fahne', 'Fane'), ('Bäcker', 'Bäker'),
    ('Kiste', 'Kieste'), ('Hexe', 'Hekse'), ('Fuchs', 'Fux'), ('Ti{p|pp}', 'Tibb'),
    ('Bett', 'Bet'), ('Tiger', 'Tieger'), ('Maschine', 'Maschiene'), ('Nummer', 'Numer'),
    ('Känguru{h|}', 'Kenguru'), ('St{e|ä}ngel', 'Stängl'), ('Eltern', 'Ältern'),
    ('Rhabarber', 'Rabarber'), ('Theater', 'Teater'),
]

GROSS_KLEIN = [
    'Der Hund spielt mit dem Ball.', 'Im Winter fällt Schnee.', 'Meine Oma wohnt in Köln.',
    'Wir fahren heute {abend|Abend} weg.', 'Am Morgen scheint die Sonne.',
    'Peter hat {recht|Recht}.', 'Im {allgemeinen|Allgemeinen} ist er nett.',
    'Wir wollen {radfahren|Rad fahren}.', 'Die Katze schläft auf dem Sofa.',
    'Das Laufen macht Spaß.', 'Beim Lesen ist es still.', 'Lisa malt ein rotes Haus.',
    'Er war {gestern abend|gestern Abend} müde.', 'Wir sprechen auf {deutsch|Deutsch}.',
    'Das Schöne am Sommer ist die Wärme.', 'Mein Freund heißt Jan.',
    'Der Bäcker backt frisches Brot.', 'Am Sonntag gehen wir schwimmen.',
    'Im Zoo sehen wir einen Elefanten.', 'Zum Frühstück gibt es Müsli.',
    'Der Lehrer lobt die Klasse.', 'Wir singen ein schönes Lied.',
    'Der Mond leuchtet in der Nacht.', 'Ich wünsche dir alles Gute.', 'Die Blätter sind bunt.',
    'Tom ist {als erster|als Erster} da.',
]

# Hyphenated words: old | new where the rules differ (ck and st were split otherwise).
TRENNUNGEN = [
    'Son-ne', 'Blu-me', 'Schu-le', 'Fen{-s|s-}ter', 'Zu{k-k|-ck}er', 'Ka-rot-te', 'Ba-na-ne',
    'Ku-chen', 'Schmet-ter-ling', 'Ta-fel', 'Ho-se', 'Kat-ze', 'We{-s|s-}te', 'Ki{-s|s-}te',
    'Ja{k-k|-ck}e', 'De{k-k|-ck}e', 'Re-gen-bo-gen', 'Ge-burts-tag', 'Eich-hörn-chen',
    'Fla-sche', 'Kar-tof-fel', 'Tel-ler', 'Was-ser', 'Zim-mer', 'Mu{-s|s-}ter',
    'Fen{-s|s-}ter-bank', 'Ge-mü-se', 'Fe-der', 'Pup-pe', 'Ro-se',
]

# Words with their syllables for the syllable salad and the syllable count.
SILBEN = [
    'Son-ne', 'Blu-me', 'Schu-le', 'Ka-rot-te', 'Ba-na-ne', 'Ku-chen', 'Schmet-ter-ling',
    'Ta-fel', 'Re-gen-bo-gen', 'Ge-burts-tag', 'Eich-hörn-chen', 'Kar-tof-fel', 'Ge-mü-se',
    'To-ma-te', 'Te-le-fon', 'Scho-ko-la-de', 'Kro-ko-dil', 'E-le-fant', 'Baum', 'Hund',
    'Dra-chen', 'Fahr-rad', 'Zau-be-rer', 'Fe-der-ball', 'Ap-fel-baum', 'Wie-se', 'Pa-pa-gei',
    'Ku-gel-schrei-ber', 'Ei-sen-bahn', 'Mar-me-la-de', 'Haus', 'Ka-nin-chen',
]

# Words for the letter games (no reform spot, letters a to z only where sorted).
LETTER_WORDS = """
Hund Maus Kuh Ofen Sofa Brot Tinte Lampe Birne Wolke Regen Kerze Garten Nebel Tomate Esel
Igel Vogel Insel Zebra Bluse Hafer Milch Apfel Pinsel Katze Dose Nase Kino Rabe
"""

MIDDLE_WORDS = """
Apfel Banane Giraffe Melone Tulpe Ameise Besen Hose Kamel Regen Roller Birne Dose Esel Fisch
Garten Hund Igel Jacke Katze Lampe Maus Nase Ofen Puppe Quark Rose Sonne Tasse Uhr Vogel
Wolke Zebra Affe Ball Clown Dach Ente Fenster
"""

# Reformed-spelling word lists by first letters: {alt|neu} marks the changed spots.
REFORM = {
    "Men901": """Abflu{ß|ss} Abschlu{ß|ss} Anla{ß|ss} A{s|ss} Ausschu{ß|ss} Anschlu{ß|ss} Abri{ß|ss}
Ausgu{ß|ss} Ambo{ß|ss} Bi{ß|ss} bi{ß|ss}chen bla{ß|ss} Ba{ß|ss} Beschlu{ß|ss} Bo{ß|ss}
beh{e|ä}nde bel{e|ä}mmert Bewu{ß|ss}tsein bewu{ß|ss}t Butterfa{ß|ss} Blumenstrauß
Ba{ß|ss}geige Buße Christbaum Computer Clown""",
    "Men902": """da{ß|ss} durchnä{ß|ss}t Dampfschiff{|f}ahrt Dre{ß|ss} Dachs Dackel Decke Dienstag
Donnerstag Drache drau{ß|ß}en dreckig drücken dumm dunkel durch dürfen Durst Dusche
Daumen deutlich dick Dieb Ding Dorf Dose Draht""",
    "Men903": """E{ß|ss}besteck e{ß|ss}bar Erla{ß|ss} Entschlu{ß|ss} Eisschnel{|l}lauf E{ß|ss}zimmer
Erdgescho{ß|ss} E{ß|ss}stäbchen Ereignis Elefant Ente Erdbeere Eimer Flu{ß|ss} Fa{ß|ss}
Fitne{ß|ss} Flu{ß|ss}ufer Fairne{ß|ss} Flu{ß|ss}bett Fu{ß|ß}ball Fenster Fahrrad Ferien
Feuerwehr Fernseher Flugzeug""",
    "Men904": """Genu{ß|ss} Gebi{ß|ss} Gu{ß|ss} Gewi{ß|ss}heit gewi{ß|ss} Gescho{ß|ss} G{e|ä}mse
Gr{eu|äu}el gr{eu|äu}lich Ha{ß|ss} hä{ß|ss}lich Haselnu{ß|ss} Handku{ß|ss}
Hochgenu{ß|ss} i{ß|ss}t Imbi{ß|ss} Igel Insel Ingwer Geschenk Gitarre Hexe Himbeere
Honig Garten""",
    "Men905": """Jagdschlo{ß|ss} Jahresabschlu{ß|ss} Jacke Jäger Juli Juni Joghurt Jongleur Jubel
Ku{ß|ss} Kompa{ß|ss} Känguru{h|} ke{ß|ss} Kongre{ß|ss} Kontraba{ß|ss} Karamel{|l}
Ku{ß|ss}hand lä{ß|ss}t Lastwagen Ladenschlu{ß|ss} Ku{ß|ss}mund Löffel Leiter Lokomotive
Laterne""",
    "Men906": """mu{ß|ss} Mi{ß|ss}erfolg mi{ß|ss}verstehen Mi{ß|ss}geschick Mo{p|pp} Me{ß|ss}gerät
mu{ß|ss}te Mi{ß|ss}verständnis Nu{ß|ss} na{ß|ss} nu{m|mm}erieren Nu{ß|ss}schale
Nu{ß|ss}knacker Obergescho{ß|ss} Ölfa{ß|ss} Orchester Ofen Obst Ozean Nachmittag Nase
Mittwoch Melone Nachbar Nudeln Ohr Messer""",
    "Men907": """Pa{ß|ss} pa{ß|ss}t Proze{ß|ss} pla{z|tz}ieren Pa{ß|ss}wort Pfiff Pinsel Quark Quelle
Quatsch Qualle Quiz Ri{ß|ss} Ro{l|ll}laden Ru{ß|ss}land rau{h|} Ro{|h}heit Ro{ß|ss}
Regenschirm Rucksack Rakete Paket Papagei Rathaus Radiergummi""",
    "Men908": """Schlo{ß|ss} Schlu{ß|ss} Schu{ß|ss} Schiff{|f}ahrt St{e|ä}ngel schn{eu|äu}zen Sto{p|pp}
Stewarde{ß|ss} Schlu{ß|ss}strich Sto{f|ff}fetzen Stil{|l}leben Stal{|l}laterne
Schlu{ß|ss}verkauf Schlo{ß|ss}park Schu{ß|ss}linie Sprö{ß|ss}ling Spa{ß|ß} Stra{ß|ß}e
Schlüssel Schnecke Schwester Sonntag Spinne Schmetterling Sonnenschein Schaukel""",
    "Men909": """Ti{p|pp} To{l|ll}patsch Tä{ß|ss}chen Talsperre Überschu{ß|ss} überschw{e|ä}nglich
unverge{ß|ss}lich Umri{ß|ss} Überflu{ß|ss} Untergescho{ß|ss} Tasse Tomate Teller Tunnel
Trommel Turnschuh Uhr Urlaub Unfall Ufer Umweg Tante Tafel Tannenbaum Treppe""",
    "Men910": """verge{ß|ss}lich Verschlu{ß|ss} Verdru{ß|ss} Vorschu{ß|ss} wä{ß|ss}rig Walro{ß|ss}
Wi{ß|ss}begierde verpa{ß|ss}t Vogel Vater Vulkan Waschmaschine Wasserfall Wecker Wiese
Winter Wolke Würfel Wurzel Xylophon Yak Yacht Verkehr Veilchen Vorhang Wetter""",
    "Men911": """Zier{|r}at Zä{|h}heit Zuschu{ß|ss} Zusammenschlu{ß|ss} zerri{ß|ss} Zirkus Zitrone Zucker
Zunge Zeitung Zwerg Zwiebel Zebra Ziege Zahnbürste Zimmer Zaun Zauberer Zettel Zelt Zug
Zange Zeugnis Zwilling Zahl""",
}
